// Inside of the physics world, shared by its source files only (never
// included from a public header): the broadphase tree, the collider slots,
// the contact lists, and conversions of collider shapes to the collision
// library's shapes.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"

namespace eng {

/// A collider's shape in the collision library's form.
struct B2Shape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2Transform xf;
  bool isCircle = false;
  const b2Shape& shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }

  /// `inflate` grows the shape by that many world units (rounded corners).
  void Set(const ColliderShape& s, float inflate = 0);
  bool RayCast(b2RayCastOutput* out, const b2RayCastInput& in) const {
    return isCircle ? circle.RayCast(out, in, xf, 0) : polygon.RayCast(out, in, xf, 0);
  }
  bool TestPoint(Vec2 p) const { return shape().TestPoint(xf, b2Vec2(p.x, p.y)); }
};

inline b2AABB ToB2(const Aabb& a) {
  b2AABB b;
  b.lowerBound.Set(a.min.x, a.min.y);
  b.upperBound.Set(a.max.x, a.max.y);
  return b;
}

/// True when the shapes overlap or lie closer than `margin`.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b, float margin);

struct PhysicsWorld::Impl {
  struct Slot {
    Collider* collider = nullptr;
    uint32_t id = 0;  // the collider's registration id, 0 when free
    int32_t nextFree = -1;
    Vec2 proxyCenter;  // shape centre when the proxy was last moved
  };
  /// A trigger pair in contact; the collider with the smaller id comes first.
  struct Contact {
    uint64_t key;
    int32_t slotA, slotB;
    bool entered;  // its enter has been delivered (so it owes an exit)
    bool operator<(const Contact& o) const { return key < o.key; }
  };
  enum EventKind { kEnter = 0, kStay = 1, kExit = 2 };
  struct Event {
    int kind;
    int32_t slotA, slotB;
    uint32_t idA, idB;
  };
  struct QueuedSync {
    int32_t slot;
    uint32_t id;
  };
  /// A collider met by a query, with its shape ready for narrow tests.
  struct Candidate {
    Collider* collider;
    B2Shape shape;
    float top;
    bool topOnly;
  };

  b2DynamicTree tree;
  std::vector<Slot> slots;
  int32_t freeSlot = -1;
  uint32_t nextId = 1;
  size_t liveCount = 0;
  std::vector<int32_t> bodies;  // slots of colliders whose object has a body
  std::vector<QueuedSync> syncQueue;
  std::vector<Contact> contacts, found;  // sorted by key
  std::vector<Event> events, enterEvents, stayEvents;  // the last two: scratch of Step
  std::vector<Candidate> candidates;
  std::vector<GameObject*> walk;  // scratch of OnWatchedObjectMoved
  uint32_t layerMatrix[32];

  Impl() { for (uint32_t& row : layerMatrix) row = kAllLayers; }

  Collider* Live(int32_t slot, uint32_t id) const {
    return slot >= 0 && static_cast<size_t>(slot) < slots.size() && slots[slot].id == id && id != 0
               ? slots[slot].collider
               : nullptr;
  }
  void Sync();
  void FindPairs();
  Contact* FindContact(uint64_t key);
};

}  // namespace eng
