// RollSnowball: a snowball that starts rolling left down the slope once the
// hero is within reach to its left, falls with the session's gravity, stops
// at a turn marker or another snowball in front of it (clearable markers
// let it through) and is removed once below the screen. Its hurting part is
// a Thorny.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class RollSnowball : public BaseBehaviour {
  GAME_BEHAVIOUR(RollSnowball, BaseBehaviour)
 public:
  static constexpr const char* kRollState = "RollSnowball";

  float offsetXToRun = 10;  ///< starts when the hero's x passes the ball's x minus this, units
  /// The object with the CharacterController; "" is this object.
  eng::ObjectRef controller;
  /// The object with the SpriteAnimator; "" is this object.
  eng::ObjectRef animator;
  float velocityX = -8;  ///< rolling speed, units/s (negative: to the left)
  bool rolling = false;
  eng::Vec3 velocity{};  ///< units/s

  static void DescribeFields(eng::FieldList<RollSnowball>& f);

  void StartRolling();
  /// One frame of `dt` seconds of rolling.
  void Step(float dt);

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void SetAnimation(bool on);
};
