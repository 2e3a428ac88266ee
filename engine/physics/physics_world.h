// The physics world: every enabled collider in a broadphase tree, trigger
// contacts per pair, ray casts and overlap queries by layer mask, and the
// layer collision matrix.
//
// Trigger pairs. After each fixed step (FixedUpdate) the engine calls Step(),
// which finds the pairs overlapping now and compares them with the previous
// step: OnTriggerEnter goes to new pairs, OnTriggerStay to continuing ones,
// OnTriggerExit to ended ones (exits first, then enters, then stays), each
// once per pair per step, to every not-destroyed behaviour of both objects
// with the other collider as argument. A pair needs at least one trigger, at
// least one object with a body (KinematicBody or CharacterController), two
// different objects, and layers that collide in the matrix. Shapes touching
// within kContactMargin count as overlapping, so an object standing exactly on
// a tile keeps its contact.
//
// Leaving. A collider that leaves the world while in contact (its object
// destroyed or deactivated, or the collider disabled) delivers OnTriggerExit
// to both sides at that moment, from inside its OnDisable, and never again; a
// destroyed object's behaviours that are already gone get nothing. Handlers
// may create, destroy, enable and disable colliders freely: contacts are
// collected first and every delivery checks that its pair still exists. A pair
// whose collider leaves before its enter was delivered ends without an exit.
//
// Moved colliders. Objects with colliders report transform changes and layer
// changes (see GameObject::physicsWatchers), so only moved colliders are
// updated, before the next query or step; a collider that never moves costs
// nothing per step.
//
// Broadphase. Each layer has its own tree, so a query visits only the layers
// it asks for. A moving collider's box in the tree is larger than its shape
// and is replaced only when the shape leaves it; only colliders placed anew
// search the trees for pair candidates (boxes that overlap, at least one side
// with a body, layers that meet), and a step tests just those candidates.
//
// Queries return raw collider pointers, valid until the caller returns or
// destroys something. Rays that start inside a shape do not hit it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

class Engine;
class Behaviour;

struct RaycastHit {
  Vec2 point;             ///< world point where the ray met the shape
  Vec2 normal;            ///< surface normal at `point`, unit length
  float distance = 0;     ///< from the origin to `point`, world units
  float fraction = 0;     ///< distance / the ray's length
  Collider* collider = nullptr;
};

/// A collider outline for the debug overlay.
struct DebugShape {
  int layer = 0;
  bool isTrigger = false;
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  Vec2 corners[4];  ///< box corners, counter-clockwise
  Vec2 center;
  float radius = 0;  ///< circles
};

class PhysicsWorld {
 public:
  /// Rays longer than this are cut to it (world units).
  static constexpr float kMaxRayDistance = 100000.f;
  /// Shapes closer than this count as touching for trigger pairs (world units).
  static constexpr float kContactMargin = 0.01f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step: updates moved colliders, finds trigger pairs and delivers
  /// begin, stay and end to the behaviours of both objects.
  void Step();

  // --- layer collision matrix (default: every layer meets every layer) ----
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;
  /// The layers that `layer` meets, as a mask.
  uint32_t LayerCollisionMask(int layer) const;

  // --- queries (layerMask: bit N = layer N) ---------------------------------
  /// Nearest hit along the ray, or nothing. `direction` need not be unit length.
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                    uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  /// Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                     uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  std::vector<Collider*> OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  /// A box of full `size`, rotated by `angleDeg` about its centre.
  std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angleDeg = 0, uint32_t layerMask = kAllLayers,
                                    bool hitTriggers = false);
  std::vector<Collider*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);

  /// Brings the broadphase up to date with moved objects now (queries and
  /// Step do it themselves).
  void SyncTransforms();

  /// Outlines of the colliders on the layers of `layerMask`, for a debug overlay.
  std::vector<DebugShape> DebugShapes(uint32_t layerMask = kAllLayers);

  size_t colliderCount() const;
  /// Trigger pairs in contact after the last step.
  size_t contactCount() const;

  // --- used by colliders, bodies and controllers ----------------------------
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void ShapeChanged(Collider& collider);
  /// A body marker on `object` appeared or goes away (`leaving`, which no
  /// longer counts).
  void BodiesChanged(GameObject& object, const Behaviour* leaving = nullptr);
  /// Called by GameObject when an object with colliders below it moves.
  void OnWatchedObjectMoved(GameObject& object);

  /// Parallel rays cast at once (a character controller's probes).
  struct RayFan {
    Vec2 firstOrigin;
    Vec2 spacing;       ///< from one ray's origin to the next
    int count = 1;
    Vec2 direction;     ///< unit length
    float distance = 0; ///< world units
  };
  struct RayFilter {
    uint32_t layerMask = kAllLayers;
    /// Layers whose colliders only rays starting at or above their top hit
    /// (one-way platforms).
    uint32_t topOnlyMask = 0;
    const GameObject* ignore = nullptr;  ///< colliders of this object are skipped
    bool hitTriggers = false;
  };
  /// Casts every ray of the fan; appends each ray's nearest hit to `hits` and
  /// returns the index in `hits` of the nearest of them, or -1.
  int CastFan(const RayFan& fan, const RayFilter& filter, std::vector<RaycastHit>& hits);

  /// The world's inside (physics_internal.h), for the module's own sources.
  struct Impl;

 private:
  void Dispatch(int kind, int32_t slotA, uint32_t idA, int32_t slotB, uint32_t idB);

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
