// Water: the scrolling surface strip (see the header).
#include "level/water/water.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "engine/core/game_object.h"
#include "engine/render/step_interpolation.h"
#include "level/hazards/hazard_context.h"

GAME_DEFINE_BEHAVIOUR(Water)

void Water::DescribeFields(eng::FieldList<Water>& f) {
  f.add("speed", &Water::speed).add("step", &Water::step).add("velocity", &Water::velocity).add("startPos", &Water::startPos);
}

void Water::OnCreate() {
  velocity = {speed, 0, 0};
  startPos = gameObject().position();
  // It moves in physics steps: drawn between them, it scrolls without judder.
  interpolation_ = gameObject().GetBehaviour<eng::StepInterpolation>();
  if (!interpolation_) interpolation_ = gameObject().AddBehaviour<eng::StepInterpolation>();
}

void Water::FixedUpdate() {
  if (!hazard::Playing()) return;
  const float dt = engine().clock().fixedDeltaTime();
  eng::Vec3 p = gameObject().position();
  p = {p.x + velocity.x * dt, p.y + velocity.y * dt, p.z + velocity.z * dt};
  gameObject().SetPosition(p);
  if (p.x < startPos.x - step) {
    // The jump back is one picture period and changes nothing on screen: the
    // drawing goes on from the new place instead of sliding back over it.
    const eng::Vec3 unwrapped = gameObject().localPosition();
    gameObject().SetPosition(startPos);
    interpolation_->ShiftBy((gameObject().localPosition() - unwrapped).xy());
  }
}
