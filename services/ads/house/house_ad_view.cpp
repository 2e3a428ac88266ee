/*
 * Builds the widgets of a full-screen ad once and then redraws them from the elapsed time passed
 * to Show. The view keeps no clock and decides nothing: its owner says when it can be closed, and
 * button presses go back through the three callbacks. The banner is separate, one object found by
 * name and not tied to a view. Without a running engine nothing is built, and the other functions
 * then do nothing.
 */
#include "services/ads/house/house_ad_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace ads {
namespace {

// Above every dialog, the toast included.
constexpr int kSortOrder = 5000;
// The game's palette: the deep blue of its dialog frames and the leaf green of its buttons.
constexpr eng::Color kBackdrop{0.04f, 0.07f, 0.16f, 0.92f};
// Also the colour of the banner title, which stands on white.
constexpr eng::Color kFrame{0.11f, 0.2f, 0.42f, 1};
constexpr eng::Color kButton{0.33f, 0.72f, 0.2f, 1};
constexpr eng::Color kOutline{0.05f, 0.08f, 0.18f, 1};

eng::UiRect* Rect(eng::GameObject* o, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 pos, eng::Vec2 size) {
  auto* r = o->AddBehaviour<eng::UiRect>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return r;
}

// Both anchors are the same point, so box is the full size of the label. The returned text can
// still be restyled, as ShowBanner does.
eng::UiText* Label(eng::GameObject* parent, const std::string& name, const std::string& text, float size,
                   eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 box) {
  eng::GameObject* o = parent->scene()->CreateObject(name, parent);
  Rect(o, anchor, anchor, pos, box);
  auto* t = o->AddBehaviour<eng::UiText>();
  t->text = text;
  t->fontSize = size;
  t->bold = true;
  t->outlineColor = kOutline;
  t->outlineWidth = 4;
  return t;
}

// The caption is half as high as the button: the 90 high Skip button gets size 45. An empty action
// gives a button that does nothing.
eng::GameObject* PillButton(eng::GameObject* parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                            eng::Vec2 pos, eng::Vec2 size, std::function<void()> action) {
  eng::GameObject* o = parent->scene()->CreateObject(name, parent);
  Rect(o, anchor, anchor, pos, size);
  o->AddBehaviour<eng::UiImage>()->color = kButton;
  auto* b = o->AddBehaviour<eng::Button>();
  b->onClick.push_back([action](const eng::PointerEvent&) {
    if (action) action();
  });
  Label(o, "Label", text, size.y * 0.5f, {0.5f, 0.5f}, {0, 0}, size);
  return o;
}

// The name is the only link to the banner, so no other object in the persistent scene may use it.
constexpr const char* kBannerName = "HouseAdBanner";

// Found by name each time: the engine, and the banner with it, may go between runs.
eng::GameObject* BannerObject() {
  eng::Engine* engine = eng::Engine::Current();
  return engine ? engine->persistentScene().Find(kBannerName) : nullptr;
}

}  // namespace

HouseAdView::HouseAdView(const Content& content, bool rewarded, std::function<void()> onClose,
                         std::function<void()> onSkip, std::function<void()> onTap)
    : content_(content) {
  eng::Engine* engine = eng::Engine::Current();
  // root_ stays null here, which is what Show and the destructor test before they touch a widget.
  if (!engine) return;
  eng::Scene& scene = engine->persistentScene();
  root_ = scene.CreateObject(rewarded ? "HouseAdRewarded" : "HouseAdInterstitial");
  engine->DontDestroyOnLoad(root_);
  auto* rect = root_->AddBehaviour<eng::UiRect>();
  rect->StretchToParent();
  rect->sortOrder = kSortOrder;
  root_->AddBehaviour<eng::UiImage>()->color = kBackdrop;  // catches every touch under the ad

  eng::GameObject* frame = scene.CreateObject("Frame", root_);
  Rect(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1500, 860});
  frame->AddBehaviour<eng::UiImage>()->color = kFrame;
  eng::GameObject* pic = scene.CreateObject("Picture", frame);
  Rect(pic, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  picture_ = pic->AddBehaviour<eng::UiImage>();
  picture_->preserveAspect = true;
  if (!content_.pictures.empty()) picture_->picture = content_.pictures.front();
  // Only the picture opens the link; a touch on the backdrop beside it does nothing.
  auto* tap = pic->AddBehaviour<eng::Button>();
  tap->onClick.push_back([onTap](const eng::PointerEvent&) {
    if (onTap) onTap();
  });
  Label(root_, "Title", content_.title, 64, {0.5f, 0}, {0, 70}, {1400, 90});
  countdown_ = Label(root_, "Countdown", "", 48, {1, 1}, {-110, -60}, {160, 80});
  // Shares its corner with the countdown. Show clears the text when it turns the button on, so the
  // two are not seen together.
  close_ = PillButton(root_, "Close", "X", {1, 1}, {-110, -60}, {100, 100}, std::move(onClose));
  close_->SetActive(false);
  if (rewarded) {
    eng::GameObject* track = scene.CreateObject("Progress", frame);
    Rect(track, {0, 0}, {1, 0}, {0, -14}, {0, 16});
    track->AddBehaviour<eng::UiImage>()->color = kOutline;
    eng::GameObject* bar = scene.CreateObject("Bar", track);
    // Starts with no width, both anchors being at the left edge; Show widens it by moving
    // anchorMax.x towards 1.
    progress_ = Rect(bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    progress_->pivot = {0, 0.5f};
    bar->AddBehaviour<eng::UiImage>()->color = kButton;
  }
  if (rewarded) skip_ = PillButton(root_, "Skip", "Skip", {0, 1}, {140, -60}, {200, 90}, std::move(onSkip));
}

HouseAdView::~HouseAdView() {
  // If the engine has gone, its scene and root_ went with it, so the pointer must not be used.
  if (root_ && eng::Engine::Current()) eng::Engine::Current()->persistentScene().Destroy(root_);
}

void HouseAdView::Show(float elapsed, float length, bool closable) {
  if (!root_) return;
  // Rounded up, so the count reaches 0 only when the time is over: 3.2 of 15 seconds leaves 11.8
  // and shows 12.
  const int left = static_cast<int>(std::ceil(std::max(0.f, length - elapsed)));
  countdown_->text = closable ? "" : std::to_string(left);
  close_->SetActive(closable);
  // Skip gives way to close at the moment the ad becomes closable, so a rewarded ad offers one of
  // them at a time.
  if (skip_) skip_->SetActive(!closable);
  // A length of 0 counts as complete, which also avoids dividing by zero.
  if (progress_) progress_->anchorMax.x = length > 0 ? std::clamp(elapsed / length, 0.f, 1.f) : 1.f;
  // The film: each picture in turn, slowly coming closer.
  const size_t n = content_.pictures.size();
  if (n > 0 && length > 0) {
    // Every picture gets an equal share. Three pictures in 15 seconds have 5 each, so at 7 seconds
    // the index is 1, t is 0.4 and the zoom 1.032.
    const float share = length / static_cast<float>(n);
    // elapsed can reach or pass length while the ad waits to be closed; the minimum then keeps the
    // last picture up instead of reading past the end.
    const size_t at = std::min(n - 1, static_cast<size_t>(elapsed / share));
    picture_->picture = content_.pictures[at];
    const float t = std::clamp((elapsed - share * static_cast<float>(at)) / share, 0.f, 1.f);
    const float zoom = 1.f + 0.08f * t;
    picture_->gameObject().SetLocalScale({zoom, zoom, 1});
  }
}

void HouseAdView::ShowBanner(const std::string& title, const std::string& picture) {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return;
  eng::GameObject* banner = BannerObject();
  // Built on the first call only; after that HideBanner and this function just switch it off and
  // on.
  if (!banner) {
    eng::Scene& scene = engine->persistentScene();
    banner = scene.CreateObject(kBannerName);
    engine->DontDestroyOnLoad(banner);
    auto* r = Rect(banner, {0.5f, 0}, {0.5f, 0}, {0, 0}, {960, 120});
    r->pivot = {0.5f, 0};
    r->useSafeArea = true;
    // One below the full-screen view, so a showing ad covers the banner.
    r->sortOrder = kSortOrder - 1;
    banner->AddBehaviour<eng::UiImage>()->color = eng::Color{1, 1, 1, 1};  // white behind the promotion
    eng::GameObject* pic = scene.CreateObject("Picture", banner);
    Rect(pic, {0, 0}, {0, 1}, {70, 0}, {120, -12});
    auto* image = pic->AddBehaviour<eng::UiImage>();
    image->preserveAspect = true;
    image->picture = picture;
    auto* t = Label(banner, "Title", title, 44, {0.5f, 0.5f}, {60, 0}, {780, 100});
    t->color = kFrame;
    // Label outlines its text in a dark colour, which is not wanted for dark text on white.
    t->outlineWidth = 0;
  }
  banner->SetActive(true);
}

void HouseAdView::HideBanner() {
  if (eng::GameObject* banner = BannerObject()) banner->SetActive(false);
}

bool HouseAdView::BannerShowing() {
  eng::GameObject* banner = BannerObject();
  return banner && banner->activeSelf();
}

}  // namespace ads
