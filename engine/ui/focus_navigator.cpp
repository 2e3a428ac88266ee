// Keyboard focus over a group of buttons: which buttons take part, the step
// in a direction, the press, and the pulsing mark.
#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {

PixelRect RectOf(Engine& engine, const Button& button) {
  const auto* rect = button.gameObject().GetBehaviour<UiRect>();
  return rect ? engine.ui().RectOf(*rect) : PixelRect{};
}

Vec2 CentreOf(Engine& engine, const Button& button) {
  const PixelRect r = RectOf(engine, button);
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

float AreaOf(Engine& engine, const Button& button) {
  const auto* rect = button.gameObject().GetBehaviour<UiRect>();
  if (!rect) return 0;
  const PixelRect r = engine.ui().RectOf(*rect);
  return r.w * r.h;
}

// The button the group opens on: the largest (a dialog's main action is its
// biggest button), the first in reading order among equals.
Button* MainButton(Engine& engine, const std::vector<Button*>& candidates) {
  Button* best = nullptr;
  float bestArea = -1;
  for (Button* b : candidates) {
    const float area = AreaOf(engine, *b);
    if (area > bestArea * 1.05f) best = b, bestArea = area;
  }
  return best;
}

void CollectButtons(GameObject& obj, std::vector<Button*>& out) {
  if (!obj.activeInHierarchy() || obj.destroyPending()) return;
  if (auto* b = obj.GetBehaviour<Button>(); b && b->enabled() && b->isInteractable()) out.push_back(b);
  for (GameObject* child : obj.children()) CollectButtons(*child, out);
}

}  // namespace

Button* FocusNavigator::focused() const { return focused_.get(); }

std::vector<Button*> FocusNavigator::Candidates(Engine& engine, GameObject& root) {
  std::vector<Button*> all;
  CollectButtons(root, all);
  std::vector<Button*> out;
  for (Button* b : all) {
    const Vec2 c = CentreOf(engine, *b);
    // What a click at the centre would reach: skips buttons covered by
    // another widget, clipped by a scroll view or off the screen.
    if (engine.ui().HitTest(c) == b) out.push_back(b);
  }
  std::stable_sort(out.begin(), out.end(), [&](Button* a, Button* b) {
    const Vec2 ca = CentreOf(engine, *a), cb = CentreOf(engine, *b);
    if (std::fabs(ca.y - cb.y) > 8) return ca.y < cb.y;
    return ca.x < cb.x;
  });
  return out;
}

Button* FocusNavigator::Neighbour(Engine& engine, const std::vector<Button*>& candidates, const Button& from,
                                  Vec2 dir) {
  const PixelRect f = RectOf(engine, from);
  const Vec2 origin = CentreOf(engine, from);
  const bool horizontal = dir.x != 0;
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : candidates) {
    if (b == &from) continue;
    const PixelRect c = RectOf(engine, *b);
    const Vec2 d = CentreOf(engine, *b) - origin;
    const float ahead = d.x * dir.x + d.y * dir.y;
    if (ahead <= 1) continue;
    // Measured between the edges, so a wide button above a row of small ones
    // is the next step up from each of them.
    float gap, offside;
    if (horizontal) {
      gap = dir.x > 0 ? c.x - (f.x + f.w) : f.x - (c.x + c.w);
      offside = std::max(f.y, c.y) - std::min(f.y + f.h, c.y + c.h);
    } else {
      gap = dir.y > 0 ? c.y - (f.y + f.h) : f.y - (c.y + c.h);
      offside = std::max(f.x, c.x) - std::min(f.x + f.w, c.x + c.w);
    }
    gap = std::max(gap, 0.f);
    offside = std::max(offside, 0.f);
    // Only what lies roughly that way: Right on the last button of a row
    // stays there rather than jumping to another row far above.
    const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
    if (offside > ahead * 2 || aside > ahead * 1.5f) continue;
    // Straight ahead wins over a nearer button far off to the side.
    const float score = gap + 2.5f * offside + 0.01f * (std::fabs(d.x) + std::fabs(d.y));
    if (!best || score < bestScore) best = b, bestScore = score;
  }
  return best;
}

bool FocusNavigator::Update(Engine& engine, GameObject& root, Button* preferred) {
  const Input& in = engine.input();
  Vec2 dir{0, 0};
  if (in.Pressed(Key::Left)) dir = {-1, 0};
  else if (in.Pressed(Key::Right)) dir = {1, 0};
  else if (in.Pressed(Key::Up)) dir = {0, -1};
  else if (in.Pressed(Key::Down)) dir = {0, 1};
  const bool press = in.Pressed(Key::Enter) || in.Pressed(Key::Space);

  Button* current = focused_.get();
  if (current && (!current->gameObject().activeInHierarchy() || !current->isInteractable())) {
    Clear();
    current = nullptr;
  }
  if (dir.x == 0 && dir.y == 0 && !press) {
    if (current) Pulse(engine);
    return false;
  }
  const std::vector<Button*> candidates = Candidates(engine, root);
  if (current && std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
    Clear();
    current = nullptr;
  }
  if (!current) {
    // The first key only shows where the focus is.
    const bool canPrefer = std::find(candidates.begin(), candidates.end(), preferred) != candidates.end();
    if (Button* main = canPrefer ? preferred : MainButton(engine, candidates)) Focus(main);
    return focused_.get() != nullptr;
  }
  if (press) {
    Press(*current);
    return true;
  }
  if (Button* next = Neighbour(engine, candidates, *current, dir)) Focus(next);
  return true;
}

void FocusNavigator::Clear() {
  if (GameObject* mark = mark_.get()) {
    if (Scene* scene = mark->scene()) scene->Destroy(mark);
  }
  mark_.Reset();
  focused_.Reset();
}

void FocusNavigator::Focus(Button* button) {
  Clear();
  if (!button) return;
  focused_.Reset(button);
  pulseSeconds_ = 0;
  GameObject& owner = button->gameObject();
  Scene* scene = owner.scene();
  if (!scene) return;
  GameObject* mark = scene->CreateObject("FocusMark", &owner);
  auto* rect = mark->AddBehaviour<UiRect>();
  rect->StretchToParent();
  const auto* ownerRect = owner.GetBehaviour<UiRect>();
  bool round = false;
  Vec2 shrink{0, 0};  // reference pixels the button's face leaves empty of its rect
  if (ownerRect) {
    const UiLayoutResult layout = owner.engine().ui().LayoutOf(*ownerRect);
    PixelRect r = layout.pixels;
    // A face drawn keeping its picture's shape fills only part of the rect:
    // the mark goes round the face.
    if (const auto* face = owner.GetBehaviour<UiImage>();
        face && face->preserveAspect && !face->picture.empty() && layout.scale.x > 0 && layout.scale.y > 0) {
      const Vec2 natural = owner.engine().render().sprites().NaturalSize(face->picture);
      if (natural.x > 0 && natural.y > 0 && r.w > 0 && r.h > 0) {
        const float fit = std::min(r.w / natural.x, r.h / natural.y);
        shrink = {(r.w - natural.x * fit) / layout.scale.x, (r.h - natural.y * fit) / layout.scale.y};
        r.w = natural.x * fit;
        r.h = natural.y * fit;
      }
    }
    round = r.w > 0 && r.h > 0 && std::fabs(r.w - r.h) < 0.15f * std::max(r.w, r.h);
  }
  rect->sizeDelta = {style_.padding * 2 - shrink.x, style_.padding * 2 - shrink.y};
  auto* image = mark->AddBehaviour<UiImage>();
  image->raycastTarget = false;
  image->color = style_.color;
  if (round && !style_.ringPicture.empty()) {
    image->picture = style_.ringPicture;
  } else {
    image->picture = style_.framePicture;
    image->borderLeft = image->borderTop = image->borderRight = image->borderBottom = style_.frameBorder;
  }
  mark_.Reset(mark);
}

void FocusNavigator::Press(Button& button) {
  // The same order of events a click brings: press, release, click.
  const PointerEvent e{kKeyboardPointerId, CentreOf(button.engine(), button), true};
  Handle<Button> alive(&button);
  button.DeliverPress(e);
  if (!alive) return;
  PointerEvent up = e;
  up.pointerDown = false;
  button.DeliverRelease(up);
  if (!alive) return;
  button.DeliverClick(up);
}

void FocusNavigator::Pulse(Engine& engine) {
  GameObject* mark = mark_.get();
  if (!mark) return;
  pulseSeconds_ += engine.clock().unscaledDeltaTime();
  if (auto* image = mark->GetBehaviour<UiImage>()) {
    Color c = style_.color;
    c.a *= 0.8f + 0.2f * std::cos(pulseSeconds_ * 5.0f);
    image->color = c;
  }
}

}  // namespace eng
