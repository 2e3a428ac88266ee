// StepInterpolation: the poses around each physics step and the draw offset.
#include "engine/render/step_interpolation.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(StepInterpolation)

void StepInterpolation::Snap() {
  from_ = to_ = gameObject().localPosition().xy();
  parentAtStep_ = gameObject().parent();
  gameObject().SetDrawOffset({});
}

void StepInterpolation::ShiftBy(Vec2 localDelta) {
  from_ = from_ + localDelta;
  to_ = to_ + localDelta;
}

void StepInterpolation::OnEnable() {
  Snap();
  engine().render().AddInterpolated(this);
}

void StepInterpolation::OnDisable() {
  engine().render().RemoveInterpolated(this);
  gameObject().SetDrawOffset({});
}

void StepInterpolation::BeforeStep() {
  from_ = gameObject().localPosition().xy();
  parentAtStep_ = gameObject().parent();
}

void StepInterpolation::AfterStep() {
  to_ = gameObject().localPosition().xy();
  // Local positions under two parents cannot be blended: a re-parenting (onto
  // a ladder, into a pipe) is a teleport as far as drawing goes.
  if (gameObject().parent() != parentAtStep_) Snap();
}

void StepInterpolation::Blend(float alpha) {
  if (gameObject().parent() != parentAtStep_) {
    Snap();
    return;
  }
  // Drawn at from + alpha (to - from) when nothing moved it since the step;
  // motion made after the step (frame ticks) is drawn on top, as it is.
  gameObject().SetDrawOffset((from_ - to_) * (1 - Clamp01(alpha)));
}

}  // namespace eng
