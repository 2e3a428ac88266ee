// MoveControl: the direction pad (see the header).
#include "game/controls/move_control.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/handler_list.h"
#include "ui/widgets/button_pointer_relay.h"

// Turns a held pointer into one of four directions. The relay's down event starts a hold through
// Press, Update follows the pointer while the hold lasts, and Release ends it on the matching up
// event or when the object is disabled. Each change of direction goes through SetCurrent, which
// arms newClick_ for GetClick to consume and recolours the images.
GAME_DEFINE_BEHAVIOUR(MoveControl)

void MoveControl::DescribeFields(eng::FieldList<MoveControl>& f) {
  f.add("directImgs", &MoveControl::directImgs)
      .add("normalColor", &MoveControl::normalColor)
      .add("pressColor", &MoveControl::pressColor);
}

// The pad is split along its diagonals, with dy counted upwards. Exact diagonals go to UP or DOWN:
// (2, 2) is UP, (2, -2) is DOWN, and the very centre (0, 0) is DOWN.
MoveControl::MoveDirect MoveControl::DirectionOf(float dx, float dy) {
  if (dx > 0) {
    if (dy > 0) return dx <= dy ? MoveDirect::UP : MoveDirect::LEFT;
    return dx <= -dy ? MoveDirect::DOWN : MoveDirect::LEFT;
  }
  if (dy > 0) return dy >= -dx ? MoveDirect::UP : MoveDirect::RIGHT;
  return dx >= dy ? MoveDirect::DOWN : MoveDirect::RIGHT;
}

void MoveControl::OnCreate() {
  auto* relay = gameObject().GetBehaviour<ButtonPointerRelay>();
  if (!relay) relay = gameObject().AddBehaviour<ButtonPointerRelay>();
  relay->down = [this](const eng::PointerEvent& e) { Press(e.pointerId); };
  // Another finger lifting off the pad must not end the hold.
  relay->up = [this](const eng::PointerEvent& e) { if (e.pointerId == pointerId_) Release(); };
  Highlight();
}

void MoveControl::Press(int pointerId) {
  // The first pointer owns the pad until released; further presses are ignored.
  if (current_ != MoveDirect::NON) return;
  pointerId_ = pointerId;
  SetCurrent(DirectionOfPointer());
}

void MoveControl::Release() {
  pointerId_ = -1;
  current_ = MoveDirect::NON;
  newClick_ = false;
  Highlight();
}

MoveControl::MoveDirect MoveControl::DirectionOfPointer() const {
  const eng::PointerState* p = engine().input().FindPointer(pointerId_);
  const eng::UiRect* rect = gameObject().GetBehaviour<eng::UiRect>();
  // Without a pointer or a rect to measure, the direction stays as it was.
  if (!p || !rect) return current_;
  eng::PixelRect r = engine().ui().RectOf(*rect);
  float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
  // Screen y points down; the pad works with y up.
  return DirectionOf(p->position.x - cx, cy - p->position.y);
}

void MoveControl::SetCurrent(MoveDirect d) {
  current_ = d;
  newClick_ = true;
  Highlight();
}

void MoveControl::Update() {
  if (current_ == MoveDirect::NON) return;
  MoveDirect d = DirectionOfPointer();
  if (d != current_) SetCurrent(d);
}

void MoveControl::OnDisable() { Release(); }

// Reports each new direction once. Asking about a different direction leaves the click pending for
// the right one, but a further change of direction before it is read replaces it.
bool MoveControl::GetClick(MoveDirect d) {
  if (!newClick_ || current_ != d || d == MoveDirect::NON) return false;
  newClick_ = false;
  return true;
}

void MoveControl::Highlight() {
  // directImgs must be filled in this order. While nothing is held no entry matches, so all of
  // them get normalColor.
  static constexpr MoveDirect kOrder[] = {MoveDirect::RIGHT, MoveDirect::UP, MoveDirect::LEFT, MoveDirect::DOWN};
  for (size_t i = 0; i < directImgs.size() && i < 4; ++i) {
    eng::GameObject* o = directImgs[i].get();
    auto* g = o ? o->GetBehaviour<eng::UiGraphic>() : nullptr;
    if (g) g->color = current_ == kOrder[i] ? pressColor : normalColor;
  }
}
