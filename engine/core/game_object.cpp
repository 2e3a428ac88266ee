/*
 * Keeps a tree of objects with local transforms and computes world values by walking up the
 * parents on each request, with nothing cached. Changes of active state flow the other way:
 * PropagateActive walks down, calling Awake, OnEnable and OnDisable and keeping the engine's
 * runner in step. Moves stamp a global counter into the object and, where physicsWatchers_ is
 * positive, notify the physics world. SetParent ties these together, so its order of reading,
 * relinking and propagating matters.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_runner.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/routines/routine.h"

namespace eng {
namespace {
// Shared by every object, so the newest move on a parent chain has the highest number.
uint64_t g_moveCounter = 1;
}

// Applies r first, then this matrix, which is why parents multiply from the left.
Affine2 Affine2::operator*(const Affine2& r) const {
  Affine2 o;
  o.a = a * r.a + c * r.b;
  o.b = b * r.a + d * r.b;
  o.c = a * r.c + c * r.d;
  o.d = b * r.c + d * r.d;
  o.tx = a * r.tx + c * r.ty + tx;
  o.ty = b * r.tx + d * r.ty + ty;
  return o;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {};
  float id = 1.f / det;
  Affine2 o;
  o.a = d * id;
  o.b = -b * id;
  o.c = -c * id;
  o.d = a * id;
  // A matrix that doubles x and shifts it by 6 inverts to a half and a shift of -3.
  o.tx = -(o.a * tx + o.c * ty);
  o.ty = -(o.b * tx + o.d * ty);
  return o;
}

Affine2 Affine2::FromTRS(Vec2 t, float rotationDeg, Vec2 s) {
  Affine2 m;
  if (rotationDeg == 0) {
    m.a = s.x; m.b = 0; m.c = 0; m.d = s.y;
  } else {
    float cs = std::cos(rotationDeg * kDegToRad), sn = std::sin(rotationDeg * kDegToRad);
    m.a = cs * s.x; m.b = sn * s.x; m.c = -sn * s.y; m.d = cs * s.y;
  }
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}
GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only the flag changes; the hooks wait until the parent becomes
  // active.
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (parentActive) PropagateActive(active);
}

void GameObject::PropagateActive(bool nowActive) {
  // Copy: a hook may add behaviours or children while we walk.
  std::vector<Behaviour*> list;
  for (auto& b : behaviours_) list.push_back(b.get());
  for (Behaviour* b : list) {
    if (b->destroyed_) continue;
    if (nowActive) {
      if (!b->awoken_) { b->awoken_ = true; b->Awake(); }
      // Awake may have switched the object off, so the state is read again.
      if (b->enabled_ && !b->enabledCalled_ && activeInHierarchy()) {
        b->enabledCalled_ = true;
        engine().runner().Enabled(b);
        b->OnEnable();
      }
    } else if (b->enabledCalled_) {
      // Cleared before the hook runs, so a nested deactivation doesn't call OnDisable twice.
      b->enabledCalled_ = false;
      engine().runner().Disabled(b);
      engine().routines().StopAllOf(*b);
      b->OnDisable();
    }
  }
  std::vector<GameObject*> kids = children_;
  for (GameObject* c : kids)
    if (c->activeSelf_) c->PropagateActive(nowActive);
}

Behaviour* GameObject::Attach(std::unique_ptr<Behaviour> b, bool awaken) {
  Behaviour* raw = b.get();
  raw->object_ = this;
  behaviours_.push_back(std::move(b));
  if (awaken && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->enabledCalled_ && !raw->destroyed_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      engine().runner().Enabled(raw);
      raw->OnEnable();
    }
  }
  return raw;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // refusing to make a cycle
  // World values are read while the old parent chain is still linked.
  Vec3 worldPos = position();
  Vec3 worldScale = lossyScale();
  float worldRot = rotation();
  bool wasActive = activeInHierarchy();
  if (parent_) parent_->RemoveChild(this);
  else scene_->RemoveRoot(this);
  // Each count covers a whole subtree, so the old ancestors give up this object's share and the
  // new ones take it on below.
  for (GameObject* p = parent_; p; p = p->parent_) p->physicsWatchers_ -= physicsWatchers_;
  // Moving across scenes hands ownership of the subtree to the new scene.
  if (parent && parent->scene_ != scene_) parent->scene_->Adopt(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  else scene_->AddRoot(this);
  for (GameObject* p = parent_; p; p = p->parent_) p->physicsWatchers_ += physicsWatchers_;
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    float pr = parent_ ? parent_->rotation() : 0;
    // World scale 6 under a parent scale of 2 gives 3; a zero parent scale keeps the world value
    // and avoids dividing by zero.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    localRotation_ = worldRot - pr;
    SetPosition(worldPos);
  }
  MarkMoved();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && activeSelf_) PropagateActive(nowActive);
}

void GameObject::RemoveChild(GameObject* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

GameObject* GameObject::FindChild(const std::string& path) const {
  if (path.empty() || path == ".") return const_cast<GameObject*>(this);
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* c : children_) {
    if (c->name_ != head) continue;
    if (slash == std::string::npos) return c;
    // Siblings may share a name: for "a/b", a first "a" without a "b" doesn't end the search, and
    // the next "a" is tried.
    if (GameObject* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Affine2 GameObject::worldMatrix() const {
  Affine2 m = localMatrix();
  for (const GameObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Affine2 GameObject::drawMatrix() const {
  auto local = [](const GameObject* o) {
    // drawOffset_ is added at each level, so a shifted parent carries its children along.
    return Affine2::FromTRS(o->localPosition_.xy() + o->drawOffset_, o->localRotation_, o->localScale_.xy());
  };
  Affine2 m = local(this);
  for (const GameObject* p = parent_; p; p = p->parent_) m = local(p) * m;
  return m;
}

Vec3 GameObject::drawPosition() const {
  const Vec2 p = drawMatrix().Apply({0, 0});
  return {p.x, p.y, position().z};
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->worldMatrix().Apply(localPosition_.xy());
  float z = localPosition_.z;
  // Depth is a plain sum, untouched by parent scale or rotation; SetPosition undoes it by
  // subtraction, so world 5 under depth 2 stores 3.
  for (const GameObject* q = parent_; q; q = q->parent_) z += q->localPosition_.z;
  return {p.x, p.y, z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
  } else {
    Vec2 local = parent_->worldMatrix().Inverse().Apply(world.xy());
    float pz = parent_->position().z;
    localPosition_ = {local.x, local.y, world.z - pz};
  }
  MarkMoved();
}

// Multiplies scales per axis without regard to rotation, so under rotated, unevenly scaled parents
// it can differ from the world matrix.
Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

float GameObject::rotation() const {
  float r = localRotation_;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
  // Not wrapped: 270 under a parent at 180 gives 450.
  return r;
}

void GameObject::MarkMoved() {
  moveVersion_ = ++g_moveCounter;
  if (physicsWatchers_ > 0) engine().physics().OnWatchedObjectMoved(*this);
}

void GameObject::SetLayer(int l) {
  if (l == layer_) return;
  layer_ = l;
  // The physics world keeps colliders by layer.
  if (physicsWatchers_ > 0) engine().physics().OnWatchedObjectMoved(*this);
}

void GameObject::AddPhysicsWatchers(int delta) {
  // Ancestors count too, because moving one of them moves the watched object.
  for (GameObject* o = this; o; o = o->parent_) o->physicsWatchers_ += delta;
}

uint64_t GameObject::transformVersion() const {
  uint64_t v = 0;
  // With the maximum, a move of the object or of an ancestor raises the result, so comparing it
  // with a stored value shows whether the world transform may have changed.
  for (const GameObject* o = this; o; o = o->parent_) v = std::max(v, o->moveVersion_);
  return v;
}

}  // namespace eng
