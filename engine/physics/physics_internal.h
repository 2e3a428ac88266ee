// Inside of the physics world, shared by its source files only (never
// included from a public header): the broadphase tree, the collider slots,
// the contact lists, and conversions of collider shapes to the collision
// library's shapes.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>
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

/// An axis-aligned box for ray casts, which gives exactly the results of the
/// collision library's polygon ray cast of the same box without building
/// the polygon (most of what a ground probe meets is such a box).
struct AxisBox {
  bool valid = false;
  Vec2 center;
  float hx = 0, hy = 0;
  /// Takes `s` when it is an axis-aligned box; false otherwise.
  bool Set(const ColliderShape& s);
  bool RayCast(b2RayCastOutput* out, const b2RayCastInput& in) const;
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
    Vec2 proxyCenter;  // shape centre at the last sync
    Aabb fat;          // the proxy's box in the tree: the shape grown by a margin
    bool requery = false;  // waiting in `requeries`
    int8_t treeLayer = 0;  // the layer whose tree holds the proxy
  };
  /// Two colliders whose tree boxes overlapped when one of them was last
  /// (re)inserted, at least one with a body: the only pairs a step tests.
  /// The collider with the smaller id comes first.
  struct PairCandidate {
    uint64_t key;
    int32_t slotA, slotB;
    bool operator<(const PairCandidate& o) const { return key < o.key; }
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
    AxisBox box;    // axis-aligned boxes: cast directly
    B2Shape shape;  // everything else; set only when !box.valid
    float top;
    bool topOnly;
  };

  /// One broadphase tree per layer: a query visits only the trees of the
  /// layers it asks for, so ground probes never walk past enemies and
  /// bullets, nor pair searches past layers that never meet.
  b2DynamicTree trees[32];
  int treeSizes[32] = {};
  uint32_t layersInUse = 0;  // bit N: trees[N] holds a proxy
  std::vector<Slot> slots;
  int32_t freeSlot = -1;
  uint32_t nextId = 1;
  size_t liveCount = 0;
  std::vector<QueuedSync> syncQueue;
  /// Colliders (re)inserted in the tree since the last step: only they look
  /// for new pair candidates.
  std::vector<QueuedSync> requeries;
  std::vector<PairCandidate> pairCandidates;  // sorted by key
  std::vector<PairCandidate> newCandidates, mergedCandidates;  // scratch of UpdateCandidates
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
  /// Calls `query.tree->Query(&query, box)` on the tree of every layer in
  /// `layerMask` that holds something.
  template <typename Query>
  void QueryLayers(uint32_t layerMask, Query& query, const b2AABB& box) {
    for (uint32_t m = layerMask & layersInUse; m != 0; m &= m - 1) {
      query.tree = &trees[std::countr_zero(m)];
      query.tree->Query(&query, box);
    }
  }
  static int32_t SlotOf(const b2DynamicTree& tree, int32_t proxyId) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(tree.GetUserData(proxyId)));
  }
  void RemoveProxy(Collider& c);
  void Sync();
  /// Puts `slot`'s proxy in the tree with a box around `bounds`, grown by
  /// `margin` and stretched along `motion`, and queues it for a pair search.
  void PlaceProxy(int32_t slot, const Aabb& bounds, float margin, Vec2 motion);
  void Requery(int32_t slot);
  void UpdateCandidates();
  void FindPairs();
  Contact* FindContact(uint64_t key);
};

}  // namespace eng
