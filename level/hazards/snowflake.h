// Snowflake and SnowflakeBox: the snow of snow levels. The box rides along
// above the hero and each second scatters flakes across its width; a flake
// drifts down slowly, rests where it lands on ground, the hero or an enemy,
// and melts away 5 s later (or drifts on if the one it rested on moves away).
#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class Snowflake : public BaseBehaviour {
  GAME_BEHAVIOUR(Snowflake, BaseBehaviour)
 public:
  /// A resting flake is removed after this many seconds.
  static constexpr float kMeltSeconds = 5;

  float minVelocityY = -3;   ///< fastest fall, units/s
  float velocityX = 1.5f;    ///< sideways drift, units/s
  float ratioGravity = 0.1f; ///< share of the session's gravity
  eng::Vec3 velocity{};      ///< units/s
  bool falling = false;

  static void DescribeFields(eng::FieldList<Snowflake>& f);

  /// One frame of `dt` seconds of falling.
  void Step(float dt);

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine Melt();
};

class SnowflakeBox : public BaseBehaviour {
  GAME_BEHAVIOUR(SnowflakeBox, BaseBehaviour)
 public:
  /// Template of the flakes (an object with a Snowflake).
  std::string snowflakePrefab;
  float offsetSnowflake = 5;  ///< half width of the emitter, units
  float flakeChancePercent = 10;  ///< chance of a flake per offset and second, percent

  static void DescribeFields(eng::FieldList<SnowflakeBox>& f);

  /// One second's scattering: returns how many flakes were made.
  int Emit();

  void OnEnable() override;
  void Update() override;

 private:
  eng::Routine EmitEverySecond();
};
