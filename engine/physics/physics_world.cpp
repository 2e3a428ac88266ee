// The physics world's registry and step: colliders joining and leaving,
// moved colliders brought up to date, trigger pairs found and delivered.
// Queries live in physics_queries.cpp.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/physics/physics_internal.h"

namespace eng {
namespace {

// A collider that moves out of its tree box gets a box this much larger than
// its shape (world units), so a walker is re-inserted and searched for pairs
// every few steps rather than every step.
constexpr float kMovedMargin = 0.25f;
// The box also reaches this many steps ahead along the last step's motion,
// at most kMaxPredictedDisplacement per axis: a teleport must not leave a huge
// box behind.
constexpr float kPredictedSteps = 4.f;
constexpr float kMaxPredictedDisplacement = 1.f;

/// `b` as a collider, or nullptr. Every collider is a box or a circle, so two
/// type compares stand in for a dynamic_cast: moved objects ask this of each
/// of their behaviours, every frame, for every walking enemy.
Collider* AsCollider(Behaviour* b) {
  const TypeInfo& t = b->type();
  return &t == &BoxCollider::StaticType() || &t == &CircleCollider::StaticType() ? static_cast<Collider*>(b) : nullptr;
}

bool IsBody(const Behaviour* b) {
  return dynamic_cast<const KinematicBody*>(b) || dynamic_cast<const CharacterController*>(b);
}

bool HasBody(const GameObject& o, const Behaviour* leaving) {
  for (const auto& b : o.behaviours())
    if (b.get() != leaving && b->lifeToken().Alive() && IsBody(b.get())) return true;
  return false;
}

uint64_t PairKey(uint32_t idA, uint32_t idB) { return (static_cast<uint64_t>(idA) << 32) | idB; }

/// The trigger callbacks of a contact event kind.
void Deliver(Behaviour& b, int kind, Collider& other) {
  switch (kind) {
    case PhysicsWorld::Impl::kEnter: b.OnTriggerEnter(other); break;
    case PhysicsWorld::Impl::kStay: b.OnTriggerStay(other); break;
    default: b.OnTriggerExit(other); break;
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// --- layers -------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
  if (GetLayerCollision(layerA, layerB) == collide) return;
  // Pair candidates are searched only among layers that meet.
  for (size_t slot = 0; slot < impl_->slots.size(); ++slot)
    if (impl_->slots[slot].collider) impl_->Requery(static_cast<int32_t>(slot));
  if (collide) {
    impl_->layerMatrix[layerA] |= 1u << layerB;
    impl_->layerMatrix[layerB] |= 1u << layerA;
  } else {
    impl_->layerMatrix[layerA] &= ~(1u << layerB);
    impl_->layerMatrix[layerB] &= ~(1u << layerA);
  }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  return (LayerCollisionMask(layerA) & LayerBit(layerB)) != 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
  return impl_->layerMatrix[std::clamp(layer, 0, 31)];
}

size_t PhysicsWorld::colliderCount() const { return impl_->liveCount; }
size_t PhysicsWorld::contactCount() const { return impl_->contacts.size(); }

// --- joining and leaving ----------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
  if (c.inWorld()) return;
  Impl& w = *impl_;
  int32_t slot;
  if (w.freeSlot >= 0) {
    slot = w.freeSlot;
    w.freeSlot = w.slots[slot].nextFree;
  } else {
    slot = static_cast<int32_t>(w.slots.size());
    w.slots.emplace_back();
  }
  if (w.nextId == 0) w.nextId = 1;  // 0 means "free"
  uint32_t id = w.nextId++;
  c.slot_ = slot;
  c.id_ = id;
  c.shapeStale_ = true;
  c.syncQueued_ = false;
  c.contactCount_ = 0;
  c.proxy_ = -1;
  c.hasBody_ = HasBody(c.object(), nullptr);
  const ColliderShape& shape = c.worldShape();
  w.slots[slot] = {&c, id, -1, shape.center, {}, false};
  // Colliders that never move keep a box only just larger than their shape
  // (fewer false candidates for queries).
  w.PlaceProxy(slot, shape.bounds, kContactMargin, {});
  ++w.liveCount;
  c.object().AddPhysicsWatchers(1);
}

void PhysicsWorld::Remove(Collider& c) {
  if (!c.inWorld()) return;
  Impl& w = *impl_;
  const int32_t slot = c.slot_;
  w.RemoveProxy(c);
  c.object().AddPhysicsWatchers(-1);

  // Take the pairs out first, so nothing delivers to them again.
  struct Partner { int32_t slot; uint32_t id; };
  std::vector<Partner> partners;
  if (c.contactCount_ > 0) {
    std::erase_if(w.contacts, [&](const Impl::Contact& k) {
      if (k.slotA != slot && k.slotB != slot) return false;
      int32_t other = k.slotA == slot ? k.slotB : k.slotA;
      Collider* oc = w.slots[other].collider;
      --oc->contactCount_;
      if (k.entered) partners.push_back({other, oc->id_});
      return true;
    });
  }
  // Its pair candidates go with the next step's scan (their ids no longer match).
  w.slots[slot] = {nullptr, 0, w.freeSlot, {}, {}, false};
  w.freeSlot = slot;
  --w.liveCount;
  c.slot_ = -1;
  c.id_ = 0;
  c.syncQueued_ = false;
  c.contactCount_ = 0;

  // Exit to both sides now. The leaving collider is out of the world but still
  // alive (we are inside its OnDisable or OnDestroy); the partner may leave
  // because of a handler, which ends the delivery.
  for (const Partner& p : partners) {
    GameObject& mine = c.object();
    for (size_t i = 0; i < mine.behaviours().size(); ++i) {
      Collider* other = w.Live(p.slot, p.id);
      if (!other) break;
      Behaviour* b = mine.behaviours()[i].get();
      if (b->lifeToken().Alive()) b->OnTriggerExit(*other);
    }
    Collider* other = w.Live(p.slot, p.id);
    if (!other) continue;
    GameObject& theirs = other->object();
    for (size_t i = 0; i < theirs.behaviours().size(); ++i) {
      if (!w.Live(p.slot, p.id)) break;
      Behaviour* b = theirs.behaviours()[i].get();
      if (b->lifeToken().Alive()) b->OnTriggerExit(c);
    }
  }
}

void PhysicsWorld::BodiesChanged(GameObject& object, const Behaviour* leaving) {
  Impl& w = *impl_;
  bool has = HasBody(object, leaving);
  for (const auto& b : object.behaviours()) {
    Collider* c = AsCollider(b.get());
    if (!c || !c->inWorld() || c->hasBody_ == has) continue;
    c->hasBody_ = has;
    // Pairs with colliders that have no body were never kept: search again.
    if (has) w.Requery(c->slot_);
  }
}

// --- moved colliders ----------------------------------------------------------

void PhysicsWorld::ShapeChanged(Collider& c) {
  if (!c.inWorld() || c.syncQueued_) return;
  c.syncQueued_ = true;
  impl_->syncQueue.push_back({c.slot_, c.id_});
}

void PhysicsWorld::OnWatchedObjectMoved(GameObject& object) {
  // Every collider at or below the moved object is stale; subtrees without
  // colliders are skipped. The walk list is reused: no handler runs here.
  std::vector<GameObject*>& stack = impl_->walk;
  stack.clear();
  stack.push_back(&object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (const auto& b : o->behaviours()) {
      Collider* c = AsCollider(b.get());
      if (!c || !c->inWorld()) continue;
      c->shapeStale_ = true;
      ShapeChanged(*c);
    }
    for (GameObject* child : o->children())
      if (child->physicsWatchers() > 0) stack.push_back(child);
  }
}

void PhysicsWorld::Impl::PlaceProxy(int32_t slot, const Aabb& bounds, float margin, Vec2 motion) {
  Slot& s = slots[slot];
  Collider* c = s.collider;
  Aabb box{bounds.min - Vec2{margin, margin}, bounds.max + Vec2{margin, margin}};
  (motion.x < 0 ? box.min.x : box.max.x) += motion.x;
  (motion.y < 0 ? box.min.y : box.max.y) += motion.y;
  RemoveProxy(*c);
  // The tree grows every box it is given by its own extension; a box shrunk
  // by that comes out as `box`.
  b2AABB shrunk = ToB2(box);
  b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
  shrunk.lowerBound += r;
  shrunk.upperBound -= r;
  const int layer = c->layer();
  b2DynamicTree& tree = trees[layer];
  c->proxy_ = tree.CreateProxy(shrunk, reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
  s.treeLayer = static_cast<int8_t>(layer);
  if (treeSizes[layer]++ == 0) layersInUse |= LayerBit(layer);
  const b2AABB& placed = tree.GetFatAABB(c->proxy_);
  s.fat = {{placed.lowerBound.x, placed.lowerBound.y}, {placed.upperBound.x, placed.upperBound.y}};
  Requery(slot);
}

void PhysicsWorld::Impl::RemoveProxy(Collider& c) {
  if (c.proxy_ < 0) return;
  const int layer = slots[c.slot_].treeLayer;
  trees[layer].DestroyProxy(c.proxy_);
  c.proxy_ = -1;
  if (--treeSizes[layer] == 0) layersInUse &= ~LayerBit(layer);
}

void PhysicsWorld::Impl::Requery(int32_t slot) {
  Slot& s = slots[slot];
  if (s.requery) return;
  s.requery = true;
  requeries.push_back({slot, s.id});
}

void PhysicsWorld::Impl::Sync() {
  for (const QueuedSync& q : syncQueue) {
    Collider* c = Live(q.slot, q.id);
    if (!c || !c->syncQueued_) continue;
    c->syncQueued_ = false;
    const ColliderShape& shape = c->worldShape();
    Slot& s = slots[q.slot];
    Vec2 d = (shape.center - s.proxyCenter) * kPredictedSteps;
    s.proxyCenter = shape.center;
    // A shape still inside its box by half the contact margin keeps its
    // proxy: two such boxes overlap whenever their shapes touch.
    const Vec2 half{kContactMargin / 2, kContactMargin / 2};
    const Aabb& b = shape.bounds;
    const Aabb& fat = s.fat;
    if (c->layer() == s.treeLayer && fat.min.x <= b.min.x - half.x && fat.min.y <= b.min.y - half.y && b.max.x + half.x <= fat.max.x &&
        b.max.y + half.y <= fat.max.y)
      continue;
    PlaceProxy(q.slot, b, kMovedMargin,
               {std::clamp(d.x, -kMaxPredictedDisplacement, kMaxPredictedDisplacement),
                std::clamp(d.y, -kMaxPredictedDisplacement, kMaxPredictedDisplacement)});
  }
  syncQueue.clear();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

// --- trigger pairs --------------------------------------------------------------

void PhysicsWorld::Impl::UpdateCandidates() {
  // Only colliders (re)inserted since the last step look for new partners:
  // any pair whose boxes came to overlap has one of them among these.
  newCandidates.clear();
  struct Search {
    Impl* w;
    const b2DynamicTree* tree;
    int32_t self;
    Collider* a;
    bool QueryCallback(int32_t proxyId) {
      const int32_t other = SlotOf(*tree, proxyId);
      if (other == self) return true;
      Collider* b = w->slots[other].collider;
      if (!a->hasBody_ && !b->hasBody_) return true;
      if (&a->object() == &b->object()) return true;
      bool aFirst = a->id_ < b->id_;
      w->newCandidates.push_back({aFirst ? PairKey(a->id_, b->id_) : PairKey(b->id_, a->id_), aFirst ? self : other,
                                  aFirst ? other : self});
      return true;
    }
  };
  for (const QueuedSync& q : requeries) {
    Collider* a = Live(q.slot, q.id);
    if (!a) continue;
    slots[q.slot].requery = false;
    Search search{this, nullptr, q.slot, a};
    // Layers that do not meet never pair (a change of the matrix searches again).
    QueryLayers(layerMatrix[a->layer()], search, ToB2(slots[q.slot].fat));
  }
  requeries.clear();
  if (newCandidates.empty()) return;
  std::sort(newCandidates.begin(), newCandidates.end());
  // Merge into the kept candidates, each key once; the old list becomes scratch.
  mergedCandidates.clear();
  auto i = pairCandidates.begin(), j = newCandidates.begin();
  while (i != pairCandidates.end() || j != newCandidates.end()) {
    const PairCandidate& next = (j == newCandidates.end() || (i != pairCandidates.end() && i->key <= j->key)) ? *i++ : *j++;
    if (mergedCandidates.empty() || mergedCandidates.back().key != next.key) mergedCandidates.push_back(next);
  }
  pairCandidates.swap(mergedCandidates);
}

void PhysicsWorld::Impl::FindPairs() {
  // The candidates are sorted by key, so the pairs found are too. Candidates
  // whose collider left or whose boxes parted are dropped.
  found.clear();
  size_t kept = 0;
  for (const PairCandidate& p : pairCandidates) {
    Collider* a = Live(p.slotA, static_cast<uint32_t>(p.key >> 32));
    Collider* b = Live(p.slotB, static_cast<uint32_t>(p.key));
    if (!a || !b || !slots[p.slotA].fat.Overlaps(slots[p.slotB].fat)) continue;
    pairCandidates[kept++] = p;
    if (!a->hasBody_ && !b->hasBody_) continue;
    if (!a->isTrigger_ && !b->isTrigger_) continue;
    if ((layerMatrix[a->layer()] & LayerBit(b->layer())) == 0) continue;
    // The body's shape goes first (of two bodies, the one in the lower
    // slot): not every shape test is exactly symmetric.
    const bool aFirst = a->hasBody_ && (!b->hasBody_ || p.slotA < p.slotB);
    const ColliderShape& sa = a->worldShape();
    const ColliderShape& sb = b->worldShape();
    if (!(aFirst ? ShapesOverlap(sa, sb, kContactMargin) : ShapesOverlap(sb, sa, kContactMargin))) continue;
    found.push_back({p.key, p.slotA, p.slotB, false});
  }
  pairCandidates.resize(kept);
}

void PhysicsWorld::Step() {
  Impl& w = *impl_;
  w.Sync();
  w.UpdateCandidates();
  w.FindPairs();

  // Compare with the last step; both lists are sorted by key.
  // Exits first, then enters, then stays; key order within each kind: the
  // merge walks in key order, so each kind collects in its own list.
  w.events.clear();
  w.enterEvents.clear();
  w.stayEvents.clear();
  auto i = w.contacts.begin(), j = w.found.begin();
  auto exit = [&](const Impl::Contact& k) {
    Collider* a = w.slots[k.slotA].collider;
    Collider* b = w.slots[k.slotB].collider;
    --a->contactCount_;
    --b->contactCount_;
    if (k.entered) w.events.push_back({Impl::kExit, k.slotA, k.slotB, a->id_, b->id_});
  };
  auto enter = [&](const Impl::Contact& k) {
    Collider* a = w.slots[k.slotA].collider;
    Collider* b = w.slots[k.slotB].collider;
    ++a->contactCount_;
    ++b->contactCount_;
    w.enterEvents.push_back({Impl::kEnter, k.slotA, k.slotB, a->id_, b->id_});
  };
  while (i != w.contacts.end() || j != w.found.end()) {
    if (j == w.found.end() || (i != w.contacts.end() && i->key < j->key)) {
      exit(*i++);
    } else if (i == w.contacts.end() || j->key < i->key) {
      enter(*j++);
    } else {
      j->entered = i->entered;
      w.stayEvents.push_back({Impl::kStay, j->slotA, j->slotB, static_cast<uint32_t>(j->key >> 32),
                              static_cast<uint32_t>(j->key)});
      ++i;
      ++j;
    }
  }
  w.contacts.swap(w.found);
  w.events.insert(w.events.end(), w.enterEvents.begin(), w.enterEvents.end());
  w.events.insert(w.events.end(), w.stayEvents.begin(), w.stayEvents.end());

  // Handlers may change the world; each event checks its pair first.
  for (size_t e = 0; e < w.events.size(); ++e) {
    const Impl::Event ev = w.events[e];
    Dispatch(ev.kind, ev.slotA, ev.idA, ev.slotB, ev.idB);
  }
}

PhysicsWorld::Impl::Contact* PhysicsWorld::Impl::FindContact(uint64_t key) {
  auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                             [](const Contact& k, uint64_t v) { return k.key < v; });
  return it != contacts.end() && it->key == key ? &*it : nullptr;
}

void PhysicsWorld::Dispatch(int kind, int32_t slotA, uint32_t idA, int32_t slotB, uint32_t idB) {
  Impl& w = *impl_;
  if (kind == Impl::kEnter) {
    // From here on the pair owes an exit, however its handlers end it.
    Impl::Contact* k = w.FindContact(PairKey(idA, idB));
    if (!k) return;
    k->entered = true;
  }
  for (int side = 0; side < 2; ++side) {
    for (size_t i = 0;; ++i) {
      // A handler may take either collider out; its exit has then been delivered.
      Collider* a = w.Live(slotA, idA);
      Collider* b = w.Live(slotB, idB);
      if (!a || !b) return;
      GameObject& object = (side == 0 ? a : b)->object();
      if (i >= object.behaviours().size()) break;
      Behaviour* beh = object.behaviours()[i].get();
      if (beh->lifeToken().Alive()) Deliver(*beh, kind, side == 0 ? *b : *a);
    }
  }
}

// --- debug overlay ----------------------------------------------------------------

std::vector<DebugShape> PhysicsWorld::DebugShapes(uint32_t layerMask) {
  Impl& w = *impl_;
  w.Sync();
  std::vector<DebugShape> out;
  for (const Impl::Slot& s : w.slots) {
    if (!s.collider || (LayerBit(s.collider->layer()) & layerMask) == 0) continue;
    const ColliderShape& shape = s.collider->worldShape();
    DebugShape d;
    d.layer = s.collider->layer();
    d.isTrigger = s.collider->isTrigger();
    d.kind = shape.kind;
    d.center = shape.center;
    d.radius = shape.radius;
    if (shape.kind == ColliderShape::Kind::Box) {
      d.corners[0] = shape.center - shape.halfX - shape.halfY;
      d.corners[1] = shape.center + shape.halfX - shape.halfY;
      d.corners[2] = shape.center + shape.halfX + shape.halfY;
      d.corners[3] = shape.center - shape.halfX + shape.halfY;
    }
    out.push_back(d);
  }
  return out;
}

}  // namespace eng
