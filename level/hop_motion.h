// HopMotion: the flight of something thrown out of a brick (a coin, a
// heart, a piece of debris): it falls with a share of the session's
// gravity, and each time it lands it hops again, lower each time, losing a
// little horizontal speed. In water it falls slower and hops lower.
#pragma once

#include "engine/core/math.h"

struct HopMotion {
  eng::Vec2 velocity{}, startVelocity{};  ///< units/s
  /// Horizontal speed lost at each landing, units/s.
  float friction = 0.05f;
  /// Set at a landing, cleared once it falls again.
  bool jumping = false;

  /// Share of the session's gravity on land and in water.
  static constexpr float kLandGravity = 0.8f, kSeaGravity = 0.3f;
  /// Each hop starts at the previous one's speed divided by this.
  static constexpr float kLandBounce = 1.5f, kSeaBounce = 3;

  /// Starts the flight at `v`.
  void Throw(eng::Vec2 v) {
    velocity = startVelocity = v;
    jumping = true;
  }
  /// Advances the speed by `dt` seconds; `grounded` from the last move.
  void Step(float dt, bool grounded, bool inSea);
};
