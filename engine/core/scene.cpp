/*
 * Keeps a scene's object lists in step: objects_ holds ownership, roots_ the objects without a
 * parent, and pendingDestroy_ handles to those awaiting removal. Own and Disown move an object in
 * and out, while parents and children are linked by raw pointers that own nothing. Destroy only
 * queues during a frame, and FlushDestroyed later runs the teardown in DestroySubtree. Adopt moves
 * a subtree between scenes without touching its inner links.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_runner.h"
#include "engine/core/engine.h"
#include "engine/core/template_loader.h"
#include "engine/routines/routine.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
Scene::~Scene() { Clear(); }

void Scene::Own(std::unique_ptr<GameObject> o) {
  o->scene_ = this;
  o->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(o));
}

// Removes in constant time by moving the last object into the gap, so objects_ keeps no order.
// Taking A out of [A, B, C] leaves [C, B], and C's sceneSlot_ must become 0 or its own removal
// would fail. Returns null when this scene does not own the object.
std::unique_ptr<GameObject> Scene::Disown(GameObject* o) {
  size_t slot = o->sceneSlot_;
  if (slot >= objects_.size() || objects_[slot].get() != o) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return owned;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  // Objects always live in their parent's scene.
  Scene* home = parent ? parent->scene_ : this;
  auto obj = std::make_unique<GameObject>(home, std::move(name));
  GameObject* raw = obj.get();
  home->Own(std::move(obj));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

GameObject* Scene::Instantiate(const std::string& templatePath, GameObject* parent) {
  return engine_.templates().Instantiate(*this, templatePath, parent);
}

GameObject* Scene::InstantiateFromText(const std::string& origin, std::string_view jsonText, GameObject* parent) {
  return engine_.templates().InstantiateFromText(*this, origin, jsonText, parent);
}

void Scene::Destroy(GameObject* obj) {
  // Null and repeated calls do nothing, so an object is queued here once.
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  pendingDestroy_.emplace_back(obj);
  if (!engine_.inFrame()) FlushDestroyed();
}

void Scene::FlushDestroyed() {
  // Hooks may call Destroy while a batch runs. Swapping the list out keeps the iteration valid,
  // and the outer loop picks up what they added.
  while (!pendingDestroy_.empty()) {
    std::vector<ObjectHandle> batch;
    batch.swap(pendingDestroy_);
    // An object already removed with a destroyed ancestor has a dead handle.
    for (const ObjectHandle& h : batch)
      if (GameObject* o = h.get(); o && o->scene_ == this) DestroyNow(o);
  }
}

void Scene::DestroyNow(GameObject* o) { DestroySubtree(o, /*detach=*/true); }

void Scene::DestroySubtree(GameObject* o, bool detach) {
  // Children first, so that a parent's OnDestroy sees its children gone.
  std::vector<GameObject*> kids;
  // With the list emptied first, the children need no removal from it one by one, hence detach is
  // false for them.
  kids.swap(o->children_);
  for (GameObject* c : kids) DestroySubtree(c, /*detach=*/false);
  for (auto& b : o->behaviours_) {
    if (b->destroyed_) continue;
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      engine_.runner().Disabled(b.get());
      b->OnDisable();
    }
    engine_.routines().StopAllOf(*b);
    b->destroyed_ = true;
    // OnDestroy pairs with Awake: a behaviour that was never awakened, as in a half-built
    // template, does not get it.
    if (b->awoken_) b->OnDestroy();
    engine_.routines().StopAllOf(*b);  // OnDestroy may have started one
    b->life_.End();
  }
  // Children made by OnDestroy hooks go with their parent.
  while (!o->children_.empty()) {
    // These are still in the children list, so they must be detached for the loop to end.
    GameObject* late = o->children_.back();
    DestroySubtree(late, /*detach=*/true);
  }
  if (detach) {
    if (o->parent_) o->parent_->RemoveChild(o);
    else RemoveRoot(o);
  }
  o->parent_ = nullptr;
  // Handles read null from here on; the object itself is freed when doomed goes out of scope.
  o->life_.End();
  std::unique_ptr<GameObject> doomed = o->scene_->Disown(o);
}

void Scene::Clear() {
  while (!roots_.empty()) DestroyNow(roots_.back());
  // Runs after the roots are gone, because the teardown above still looks objects up in this list.
  objects_.clear();
  pendingDestroy_.clear();
}

void Scene::AddRoot(GameObject* o) { roots_.push_back(o); }
void Scene::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

void Scene::AdoptRoot(GameObject* obj) {
  if (obj->scene_ == this || obj->parent_) return;
  // Must come before Adopt, which changes scene_ and so loses the way back to the old root list.
  obj->scene_->RemoveRoot(obj);
  Adopt(obj);
  AddRoot(obj);
}

void Scene::Adopt(GameObject* obj) {
  Scene* from = obj->scene_;
  if (from == this) return;
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  // Only ownership moves. The objects keep their addresses, so parent and child pointers and
  // handles stay valid.
  for (GameObject* o : subtree) {
    std::unique_ptr<GameObject> moved = from->Disown(o);
    if (!moved) continue;
    Own(std::move(moved));
    // Destroy ignores an object already marked, so it is queued again here; the old scene's flush
    // skips it because scene_ no longer matches.
    if (o->destroyPending_) pendingDestroy_.emplace_back(o);
  }
}

static GameObject* FindInTree(GameObject* o, const std::function<bool(GameObject*)>& pred) {
  // An inactive object hides its whole subtree from the search.
  if (!o->activeSelf()) return nullptr;
  if (pred(o)) return o;
  for (GameObject* c : o->children())
    if (GameObject* f = FindInTree(c, pred)) return f;
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (GameObject* r : roots_)
    if (GameObject* f = FindInTree(r, [&](GameObject* o) { return o->tag() == tag && !o->destroyPending(); })) return f;
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  ForEach([&](GameObject& o) {
    if (o.tag() == tag && o.activeInHierarchy() && !o.destroyPending()) out.push_back(&o);
  });
  return out;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string head = nameOrPath.substr(0, slash);
    for (GameObject* r : roots_)
      if (r->name() == head && r->activeSelf())
        if (GameObject* f = r->FindChild(nameOrPath.substr(slash + 1))) return f;
    return nullptr;
  }
  for (GameObject* r : roots_)
    if (GameObject* f = FindInTree(r, [&](GameObject* o) { return o->name() == nameOrPath && !o->destroyPending(); }))
      return f;
  return nullptr;
}

void Scene::ForEach(const std::function<void(GameObject&)>& fn) const {
  // Pushing in reverse makes the stack pop in list order: roots A and B, with A1 and A2 under A,
  // are visited as A, A1, A2, B. Children are read after fn returns, so fn must not free the
  // object it is given or one still on the stack.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    fn(*o);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
}

}  // namespace eng
