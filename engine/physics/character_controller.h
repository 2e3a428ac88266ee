// CharacterController: a raycast kinematic 2D mover. Move(delta) casts fans of
// short rays from just inside the object's BoxCollider (inset by skinWidth),
// first along x, then along y, against the solid colliders of platformMask,
// stops the displacement at the first surface on each axis and records which
// sides were touched. Rays cover the whole displacement, so no speed tunnels
// through a tile.
//
// One-way platforms (oneWayPlatformMask) are passed from below and from the
// sides: only downward rays that start at or above a platform's top hit it.
// ignoreOneWayPlatformsThisFrame drops through them for one Move.
//
// The object needs a BoxCollider (the first one on it gives the extent); the
// controller also counts as a body for trigger contacts, for as long as it
// exists. Collisions with the object's own colliders and with triggers are
// ignored; the layer collision matrix applies to the object's layer.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_world.h"

namespace eng {

class BoxCollider;

/// Sides touched by the last Move.
struct ControllerCollisionState {
  bool right = false, left = false, above = false, below = false;
  bool becameGroundedThisFrame = false;
  bool wasGroundedLastFrame = false;
  bool HasCollision() const { return below || right || left || above; }
};

class CharacterController : public Behaviour {
  ENGINE_BEHAVIOUR(CharacterController, Behaviour)
 public:
  static void DescribeFields(FieldList<CharacterController>& f);

  /// Gap kept between the box and surfaces; rays start this far inside the box (world units).
  float skinWidth = 0.02f;
  /// Rays along x, spread over the box height (1 to 64 are cast; one goes
  /// through the middle). Settable at run time.
  int totalHorizontalRays = 8;
  /// Rays along y, spread over the box width (1 to 64 are cast).
  int totalVerticalRays = 4;
  /// Layers of solid ground, walls and ceilings.
  uint32_t platformMask = kAllLayers;
  /// Layers of one-way platforms (stood on from above only).
  uint32_t oneWayPlatformMask = 0;

  /// Set for one Move to fall through one-way platforms; cleared by Move.
  bool ignoreOneWayPlatformsThisFrame = false;
  /// The last Move's applied displacement divided by the frame time (units/s).
  Vec3 velocity{};
  ControllerCollisionState collisionState;
  /// Called after each Move once per collider touched (the hits of hitsThisMove()).
  std::function<void(const RaycastHit&)> onControllerCollided;

  /// Moves the object by `deltaMovement` (world units), stopped by surfaces.
  void Move(Vec3 deltaMovement);
  bool isGrounded() const { return collisionState.below; }
  /// Surfaces touched by the last Move, one per collider and axis. The
  /// collider pointers are valid until something is destroyed.
  const std::vector<RaycastHit>& hitsThisMove() const { return hits_; }
  /// The box that gives the controller's extent, or nullptr.
  BoxCollider* box();

  void Awake() override;
  void OnDestroy() override;

 private:
  // The box inset by the skin, where the rays start.
  struct Inner { Vec2 min, max; float skin; };
  float MoveHorizontally(float dx, const Inner& inner, PhysicsWorld::RayFilter filter);
  float MoveVertically(float dy, float dx, const Inner& inner, PhysicsWorld::RayFilter filter);
  void Record(int nearest, float limit);

  BoxCollider* box_ = nullptr;
  std::vector<RaycastHit> rayHits_;  // scratch: one nearest hit per ray
  std::vector<RaycastHit> hits_;
};

}  // namespace eng
