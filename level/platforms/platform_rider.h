// PlatformRider: the hero as platforms and special ground meet him. A ladder
// or a stone carries him (and may take him as its child so he moves with it),
// a cling wall lets him hang on, ice makes him slide, a trampoline throws him
// up. The hero behaviour implements this, so the level code never depends on
// it; RiderOf finds it behind a collider tagged "Player".
#pragma once

#include "engine/core/math.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class PlatformRider {
 public:
  virtual ~PlatformRider() = default;
  /// World position of the hero's object, units.
  virtual eng::Vec3 RiderPosition() const = 0;
  /// The character controller stands on something this frame.
  virtual bool StandsOnGround() const = 0;
  /// Already carried by a ladder or a stone.
  virtual bool RidesPlatform() const = 0;
  /// Steps onto (in) or off a platform; with changeParent he becomes the
  /// platform's child, so he travels with it without sliding.
  virtual void InLadder(bool in, eng::GameObject* platform, bool changeParent) = 0;
  /// Touches a cling wall, or leaves it; wallOnLeft says which side it is on.
  virtual void ClingWall(bool cling, bool wallOnLeft) = 0;
  /// Ice: the run-up and the brake of ice apply.
  virtual void InIce(bool in) = 0;
  /// Thrown up at `verticalSpeed` units/s.
  virtual void PlayerJumpInTrampoline(float verticalSpeed) = 0;
};

namespace platforms {

/// The rider behind a collider tagged "Player", or nullptr.
PlatformRider* RiderOf(eng::Collider& other);

}  // namespace platforms
