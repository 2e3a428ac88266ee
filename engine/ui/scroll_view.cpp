// ScrollView: pointer tracking, the drag, coasting and the scroll range.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

// Moves a content widget by changing its anchoredPosition, with each move going through MoveBy,
// which clamps it to the range ComputeRange finds. Update drives a small state machine: a press
// under the viewport starts tracking, enough motion turns tracking into a drag, and lifting hands
// the measured speed to Coast. Pointer positions stay in screen pixels with y down, while
// positions and speeds are in reference pixels with y up, so the y sign flips on conversion.
ENGINE_DEFINE_BEHAVIOUR(ScrollView)

namespace {

/// How much of the newest pointer motion goes into the speed estimate per frame.
constexpr float kVelocityBlend = 0.5f;

// The root itself counts as under it, and a null object gives false, so a press that hits no
// widget starts no tracking.
bool IsUnder(const GameObject* obj, const GameObject& root) {
  for (; obj; obj = obj->parent())
    if (obj == &root) return true;
  return false;
}

}  // namespace

void ScrollView::DescribeFields(FieldList<ScrollView>& f) {
  f.add("content", &ScrollView::content)
      .add("horizontal", &ScrollView::horizontal)
      .add("vertical", &ScrollView::vertical)
      .add("inertia", &ScrollView::inertia)
      .add("decelerationRate", &ScrollView::decelerationRate)
      .add("dragThreshold", &ScrollView::dragThreshold)
      .add("clipContent", &ScrollView::clipContent);
}

UiRect* ScrollView::contentRect() const {
  if (content) return content->GetBehaviour<UiRect>();
  for (GameObject* child : gameObject().children())
    if (UiRect* r = child->GetBehaviour<UiRect>()) return r;
  return nullptr;
}

Vec2 ScrollView::contentPosition() const {
  UiRect* c = contentRect();
  return c ? c->anchoredPosition : Vec2{};
}

// An axis that is switched off, or whose content fits the viewport, keeps min equal to max at the
// current position, so clamping cancels motion on it.
bool ScrollView::ComputeRange(Range& out, Vec2& viewScale) const {
  UiRect* view = gameObject().GetBehaviour<UiRect>();
  UiRect* c = contentRect();
  if (!view || !c) return false;
  UiSystem& ui = engine().ui();
  UiLayoutResult v = ui.LayoutOf(*view);
  PixelRect cp = ui.LayoutOf(*c).pixels;
  if (v.scale.x <= 0 || v.scale.y <= 0) return false;
  viewScale = v.scale;
  const Vec2 p = c->anchoredPosition;
  out = {p, p};
  // Screen x grows with the position; screen y (down) shrinks as it grows (up).
  if (horizontal && cp.w > v.pixels.w) {
    // With a viewport at x 100 and 400 wide, content at x 100 and 1000 wide, scale 2 and position
    // 0, min is (100 + 400 - 1000 - 100) / 2 = -300 and max is 0.
    out.min.x = p.x + (v.pixels.x + v.pixels.w - cp.w - cp.x) / v.scale.x;
    out.max.x = p.x + (v.pixels.x - cp.x) / v.scale.x;
  }
  if (vertical && cp.h > v.pixels.h) {
    out.min.y = p.y - (v.pixels.y - cp.y) / v.scale.y;
    out.max.y = p.y - (v.pixels.y + v.pixels.h - cp.h - cp.y) / v.scale.y;
  }
  return true;
}

Vec2 ScrollView::MoveBy(Vec2 delta) {
  Range range;
  Vec2 scale;
  UiRect* c = contentRect();
  if (!c || !ComputeRange(range, scale)) return {};
  const Vec2 before = c->anchoredPosition;
  c->anchoredPosition = {std::clamp(before.x + delta.x, range.min.x, range.max.x),
                         std::clamp(before.y + delta.y, range.min.y, range.max.y)};
  const Vec2 moved = c->anchoredPosition - before;
  // normalizedPosition measures the layout again, so the callback has to come after the new
  // position is stored.
  if ((moved.x != 0 || moved.y != 0) && onValueChanged) onValueChanged(normalizedPosition());
  return moved;
}

void ScrollView::SetContentPosition(Vec2 position) { MoveBy(position - contentPosition()); }

Vec2 ScrollView::normalizedPosition() const {
  Range range;
  Vec2 scale;
  if (!ComputeRange(range, scale)) return {};
  const Vec2 p = contentPosition();
  // Runs against the position: in a range of -300 to 0, position -75 gives 0.25. An axis that
  // cannot move reports 0 and avoids dividing by zero.
  auto axis = [](float pos, float lo, float hi) { return hi > lo ? (hi - pos) / (hi - lo) : 0.f; };
  return {axis(p.x, range.min.x, range.max.x), axis(p.y, range.min.y, range.max.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
  Range range;
  Vec2 scale;
  if (!ComputeRange(range, scale)) return;
  auto axis = [](float n, float lo, float hi) { return hi - std::clamp(n, 0.f, 1.f) * (hi - lo); };
  SetContentPosition({axis(normalized.x, range.min.x, range.max.x), axis(normalized.y, range.min.y, range.max.y)});
}

void ScrollView::CenterOn(const UiRect& target) {
  UiRect* view = gameObject().GetBehaviour<UiRect>();
  if (!view) return;
  UiSystem& ui = engine().ui();
  const UiLayoutResult v = ui.LayoutOf(*view);
  const PixelRect t = ui.RectOf(target);
  if (v.scale.x <= 0 || v.scale.y <= 0) return;
  const Vec2 offPixels{(v.pixels.x + v.pixels.w / 2) - (t.x + t.w / 2), (v.pixels.y + v.pixels.h / 2) - (t.y + t.h / 2)};
  velocity_ = {};
  MoveBy({horizontal ? offPixels.x / v.scale.x : 0, vertical ? -offPixels.y / v.scale.y : 0});
}

void ScrollView::StopMovement() {
  velocity_ = {};
  tracking_ = dragging_ = false;
  pointerId_ = -1;
}

void ScrollView::Update() {
  // Menus scroll while the game is paused: unscaled time.
  const float dt = engine().clock().unscaledDeltaTime();
  // The order lets one frame finish a drag, accept a new press or, failing that, take the first
  // coasting step.
  if (tracking_) Track(dt);
  if (!tracking_) BeginTracking();
  if (!tracking_) Coast(dt);
}

void ScrollView::BeginTracking() {
  for (const PointerState& p : engine().input().pointers()) {
    if (!p.pressed) continue;
    if (!IsUnder(engine().ui().TopmostAt(p.position), gameObject())) continue;
    tracking_ = true;
    dragging_ = false;
    pointerId_ = p.id;
    startPixels_ = lastPixels_ = p.position;
    // Pressing on coasting content stops it at once, before any drag starts.
    velocity_ = {};
    return;
  }
}

void ScrollView::Track(float dt) {
  const PointerState* p = engine().input().FindPointer(pointerId_);
  // A pointer that is gone from the input counts as lifted too.
  if (!p || !p->down) {
    // Lifted: a drag coasts on with the speed it had.
    if (!dragging_ || !inertia) velocity_ = {};
    tracking_ = dragging_ = false;
    pointerId_ = -1;
    return;
  }
  Vec2 scale;
  Range range;
  if (!ComputeRange(range, scale)) return;
  Vec2 deltaPixels = p->position - lastPixels_;
  if (!dragging_) {
    const Vec2 total = p->position - startPixels_;
    const float uiScale = engine().ui().scaleFactor();
    // Measured in reference pixels, so a threshold of 12 takes 24 screen pixels at a UI scale of
    // 2.
    if (total.Length() / (uiScale > 0 ? uiScale : 1) < dragThreshold) return;
    dragging_ = true;
    engine().ui().CapturePointer(pointerId_);
    // The first drag step covers the whole way from the press, so the content does not trail the
    // pointer by the threshold.
    deltaPixels = total;
  }
  lastPixels_ = p->position;
  Vec2 delta{horizontal ? deltaPixels.x / scale.x : 0, vertical ? -deltaPixels.y / scale.y : 0};
  MoveBy(delta);
  // Uses the motion asked for, not the clamped move; Coast drops the speed of an axis held at its
  // edge. A steady 500 per second reads as 250 after one frame from rest and 375 after two. A zero
  // dt would divide by zero.
  if (dt > 0) velocity_ = velocity_ * (1 - kVelocityBlend) + (delta / dt) * kVelocityBlend;
}

void ScrollView::Coast(float dt) {
  if (!inertia || dt <= 0 || (velocity_.x == 0 && velocity_.y == 0)) return;
  const Vec2 wanted = velocity_ * dt;
  const Vec2 moved = MoveBy(wanted);
  // An edge stops the axis that reached it.
  if (std::fabs(moved.x - wanted.x) > 1e-3f) velocity_.x = 0;
  if (std::fabs(moved.y - wanted.y) > 1e-3f) velocity_.y = 0;
  // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, half a second
  // leaves about 0.37 of the speed, and two such steps leave 0.135.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
  if (velocity_.Length() < kStopSpeed) velocity_ = {};
}

}  // namespace eng
