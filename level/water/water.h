// Water: a decorative water surface strip that scrolls sideways and jumps
// back by one picture period, so a short strip looks endless.
#pragma once

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"

namespace eng {
class StepInterpolation;
}

class Water : public BaseBehaviour {
  GAME_BEHAVIOUR(Water, BaseBehaviour)
 public:
  float speed = -1;  ///< units/s along x (negative: to the left)
  float step = 1;    ///< units of one picture period
  eng::Vec3 velocity;
  eng::Vec3 startPos;

  static void DescribeFields(eng::FieldList<Water>& f);
  void OnCreate() override;
  void FixedUpdate() override;

 private:
  eng::StepInterpolation* interpolation_ = nullptr;
};
