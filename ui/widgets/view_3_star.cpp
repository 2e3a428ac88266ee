// View3Star: the instant display and the star-by-star effect.
#include "ui/widgets/view_3_star.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"

// Shows a star count by swapping each image between an empty and a filled picture. SetStar first
// cancels any effect in progress and restores the resting scales, then either sets all the
// pictures at once or starts a routine that animates the stars in turn. The routine and StopEffect
// share starTween_, which holds the sequence of the current star, and normalScales, which runs
// parallel to starImages.
ENGINE_DEFINE_BEHAVIOUR(View3Star)

std::function<void(const std::string& sound)> View3Star::playSound;

void View3Star::DescribeFields(eng::FieldList<View3Star>& f) {
  f.add("starImages", &View3Star::starImages).add("starSprites", &View3Star::starSprites);
}

void View3Star::Awake() { CaptureNormalScales(); }

// An unset image still gets an entry, so indices keep matching starImages.
void View3Star::CaptureNormalScales() {
  normalScales.clear();
  for (const eng::ObjectRef& ref : starImages)
    normalScales.push_back(ref ? ref->localScale() : eng::Vec3{1, 1, 1});
}

eng::UiImage* View3Star::Image(size_t i) const {
  return i < starImages.size() && starImages[i] ? starImages[i]->GetBehaviour<eng::UiImage>() : nullptr;
}

// Does nothing if the image or the wanted picture is missing.
void View3Star::ShowSprite(size_t i, bool filled) {
  const size_t index = filled ? 1 : 0;
  if (eng::UiImage* img = Image(i); img && index < starSprites.size()) img->picture = starSprites[index];
}

void View3Star::AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const {
  for (size_t i = 0; i < starImages.size(); ++i)
    if (const eng::UiImage* img = Image(i))
      for (const std::string& s : starSprites) out.emplace_back(img, s);
}

int View3Star::FilledCount() const {
  // Without a second picture there is no filled state to compare with.
  if (starSprites.size() < 2) return 0;
  int n = 0;
  for (size_t i = 0; i < starImages.size(); ++i)
    if (const eng::UiImage* img = Image(i); img && img->picture == starSprites[1]) ++n;
  return n;
}

void View3Star::StopEffect() {
  // The routine stops first so that it cannot start another star; the scales are reset last
  // because a killed tween can leave a star partly grown.
  StopAllRoutines();
  starTween_.Kill();
  for (size_t i = 0; i < starImages.size() && i < normalScales.size(); ++i)
    if (starImages[i]) starImages[i]->SetLocalScale(normalScales[i]);
}

void View3Star::SetStar(int star, bool effect) {
  // A view built in code gets its images after creation.
  if (normalScales.size() != starImages.size()) CaptureNormalScales();
  StopEffect();
  if (!effect) {
    // With star 2, images 0 and 1 are filled and image 2 is emptied; zero or less empties them
    // all.
    for (size_t i = 0; i < starImages.size(); ++i) ShowSprite(i, static_cast<int>(i) < star);
    return;
  }
  StartRoutine(StarEffect(star));
}

eng::Routine View3Star::StarEffect(int star) {
  co_await eng::WaitSeconds(kEffectStartDelay);
  // Asking for 5 stars with 3 images animates 3; zero or less animates none.
  const int count = std::min(star, static_cast<int>(starImages.size()));
  for (int i = 0; i < count; ++i) {
    starTween_.Kill();
    ShowSprite(static_cast<size_t>(i), false);
    eng::GameObject* obj = starImages[static_cast<size_t>(i)].get();
    if (obj) {
      const eng::Vec3 normal = static_cast<size_t>(i) < normalScales.size() ? normalScales[static_cast<size_t>(i)]
                                                                            : obj->localScale();
      eng::TweenSystem& tweens = engine().tweens();
      // Growing and settling take 0.75 + 0.2 = 0.95 seconds, just under the 1 second between
      // stars. Keep the sum below kBetweenStars, or the Kill at the next star can cut off the
      // callback that fills this one.
      starTween_ = tweens.CreateSequence();
      starTween_.Append(tweens.Scale(obj, normal * kGrowScale, kGrowSeconds))
          .Append(tweens.Scale(obj, normal, kSettleSeconds))
          .AppendCallback([this, i] {
            // The callback uses this object, so OnDestroy must keep killing the sequence.
            ShowSprite(static_cast<size_t>(i), true);
            if (playSound) playSound("STAR_" + std::to_string(i + 1));
          });
    }
    co_await eng::WaitSeconds(kBetweenStars);
  }
}
