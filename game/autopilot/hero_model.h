// A light copy of the hero's motion for looking ahead: the same per-frame
// run-up and braking, jump speeds, hold-to-jump lift per physics step,
// gravity and speed floor, moved as a box against solid and one-way boxes,
// and the rebound off an enemy it comes down on.
// The autopilot plays candidate key sequences through it to see where each
// would take the hero before pressing anything. It knows nothing of the
// engine: the caller fills the tuning from the hero and the session, and the
// boxes from the physics world.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace autopilot {

/// The tuning the model needs, with the hero's defaults (units and seconds).
struct HeroTuning {
  float maxVelocityX = 5;          ///< units/s
  float runUp = 1;                 ///< units/s added per frame
  float brake = 0.5f;              ///< units/s changed per frame
  float jumpStanding = 8;          ///< units/s
  float jumpRunning = 12;          ///< units/s
  float ratioTouchJump = 1.5f;
  int maxFrameUpSpeedJump = 30;    ///< physics steps
  float gravity = -80;             ///< units/s^2
  float gravityTouchJump = -80;    ///< units/s^2
  float minVelocityY = -15;        ///< units/s
  float stompRebound = 0.9f;       ///< rebound off a stomped enemy, times jumpStanding
  float frameSeconds = 1.f / 60;
  float fixedSeconds = 0.02f;
};

/// A box the hero cannot pass: solid from every side, or one-way (stood on
/// from above only).
struct SolidBox {
  eng::Aabb box;
  bool oneWay = false;
  /// A moving platform's speed, units/s; the look-ahead carries it along,
  /// and the hero with it while he stands on it.
  eng::Vec2 velocity{};
};

/// Keys of one frame as the model reads them.
struct FrameKeys {
  bool right = false, left = false, jump = false;
  bool operator==(const FrameKeys&) const = default;
};

/// The hero's motion state, mirrored from the real hero.
struct HeroState {
  eng::Aabb box;            ///< the hero's collider in world units
  eng::Vec2 velocity;       ///< units/s
  bool grounded = false;    ///< stood on something after the last move
  bool touchJump = false;   ///< the lift of a held jump is on
  int liftSteps = 0;        ///< physics steps the held jump has lasted
  float jumpVelocity = 0;   ///< speed of the current jump, units/s
  bool jumpHeldBefore = false;  ///< the jump key was held in the previous frame
  bool releasePending = false;  ///< a jump release no physics step has seen yet
  bool falling = false;     ///< moving down since the last landing or take-off (a rebound keeps it)
  bool stompPending = false;  ///< an enemy was met coming down: the next physics step throws it up
  float springPending = 0;    ///< a spring was entered: the next physics step throws him up at this speed
  double time = 0;          ///< game clock at the end of the frame, s
  double fixedTime = 0;     ///< time of the last physics step, s
};

/// Advances `s` by one frame with `keys` against `solids`.
void StepHero(HeroState& s, const FrameKeys& keys, const HeroTuning& t, const std::vector<SolidBox>& solids);

}  // namespace autopilot
