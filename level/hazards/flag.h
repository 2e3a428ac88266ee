// Flag: the end flag. When the hero touches it while playing, the level is
// finished: the flag-pull sound plays and the session starts the finish. Its
// cloth climbs the pole as the hero slides down, and once the hero lets go
// (lands at the foot of the pole or drops off the screen) it climbs on by
// itself at the hero's last speed, up to the top mark.
#pragma once

#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class Flag : public BaseBehaviour {
  GAME_BEHAVIOUR(Flag, BaseBehaviour)
 public:
  /// ESound of the flag pull.
  static constexpr int kPullSound = 15;

  eng::ObjectRef waving;        ///< the cloth
  eng::ObjectRef top, bottom;   ///< marks of the cloth's highest and lowest place
  int score = 500;              ///< points for reaching the flag
  bool moveWaving = false;      ///< the cloth is moving
  bool freeWaving = false;      ///< the cloth moves on its own (the hero let go)
  float velocityY = 0;          ///< the hero's vertical speed when it let go, units/s
  float offsetY = 0;            ///< cloth y minus hero y at the touch, units
  float startPlayerY = 0;       ///< hero y at the touch
  std::vector<int> scores{2000, 1500, 1000, 500};  ///< unused height table, kept for level data

  static void DescribeFields(eng::FieldList<Flag>& f);

  /// The hero let go with vertical speed `vy`: the cloth continues alone.
  void FreeWaving(float vy);
  /// One frame of `dt` seconds of cloth movement, with the hero at `playerY`.
  void MoveCloth(float dt, float playerY);

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;
};

/// Bird: a flapping bird that falls under its own gravity; a tap lifts it.
class Bird : public BaseBehaviour {
  GAME_BEHAVIOUR(Bird, BaseBehaviour)
 public:
  float gravityY = -10;       ///< units/s^2
  float jumpVelocityY = 20;   ///< units/s
  eng::Vec3 velocity{};

  static void DescribeFields(eng::FieldList<Bird>& f);

  void TapJump() { velocity.y = jumpVelocityY; }
  void Update() override;
};
