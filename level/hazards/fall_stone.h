// FallStone: a stone hanging over the path that drops when the hero comes
// within reach (after an optional delay), taking the stones that follow it
// along at the same moment. It falls under a third of the session's gravity
// and is removed once below the screen. Its hurting part is a Thorny.
#pragma once

#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class FallStone : public BaseBehaviour {
  GAME_BEHAVIOUR(FallStone, BaseBehaviour)
 public:
  /// The stone's share of the session's gravity while falling.
  static constexpr float kGravityRatio = 0.3f;

  float offsetXToRun = 1;  ///< falls when the hero is this close horizontally, units
  float delayToRun = 0;    ///< seconds between the release and the start of the fall
  /// Stones (objects with a FallStone) released together with this one.
  std::vector<eng::ObjectRef> followings;
  /// The object with a CharacterController to move through; "" moves directly.
  eng::ObjectRef character;
  bool falling = false;
  eng::Vec3 velocity{};  ///< units/s
  float _time = 0;       ///< seconds since the release

  static void DescribeFields(eng::FieldList<FallStone>& f);

  /// Releases this stone (once) and every stone of followings.
  void Fall();
  /// One frame of `dt` seconds of falling.
  void Step(float dt);

  void Update() override;
};
