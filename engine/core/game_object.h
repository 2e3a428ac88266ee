// GameObject: a node of a scene's object tree. It carries a name, a tag, a
// physics layer, an active flag, a transform relative to its parent (position,
// scale with negative x for facing, rotation about z in degrees) and its
// behaviours. Objects are created and destroyed through their Scene; a
// destruction takes effect at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {

class Behaviour;
class Scene;
class Engine;

/// 2D affine transform (rotation, scale, translation), z carried separately.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
  float tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& r) const;
  Affine2 Inverse() const;
  static Affine2 FromTRS(Vec2 t, float rotationDeg, Vec2 s);
};

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // --- identity ---------------------------------------------------------
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  /// Physics layer, 0..31.
  int layer() const { return layer_; }
  void SetLayer(int l);

  // --- activity -------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Enables or disables the behaviours of this subtree (OnEnable/OnDisable).
  void SetActive(bool active);

  // --- hierarchy ------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  /// Re-parents keeping the local transform (worldPositionStays false) or the
  /// world position (true). nullptr makes it a root of its scene.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  /// Finds a descendant by a slash-separated path of names ("Body/Head").
  GameObject* FindChild(const std::string& path) const;
  Scene* scene() const { return scene_; }
  Engine& engine() const;

  // --- transform --------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; MarkMoved(); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; MarkMoved(); }
  /// Rotation about z in degrees, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float deg) { localRotation_ = deg; MarkMoved(); }

  Affine2 localMatrix() const { return Affine2::FromTRS(localPosition_.xy(), localRotation_, localScale_.xy()); }
  Affine2 worldMatrix() const;
  Vec3 position() const;  ///< world position
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;  ///< product of the scales up the tree
  float rotation() const;   ///< world rotation in degrees
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  /// Drawing only: a shift of the local position applied when the object and
  /// its children are drawn, set by StepInterpolation to draw motion made in
  /// physics steps smoothly. Physics and game code read the true transform.
  Vec2 drawOffset() const { return drawOffset_; }
  void SetDrawOffset(Vec2 offset) { drawOffset_ = offset; }
  /// worldMatrix() with the draw offsets of this object and its ancestors.
  Affine2 drawMatrix() const;
  Vec3 drawPosition() const;
  /// Bumped whenever this object's or an ancestor's transform changes.
  uint64_t transformVersion() const;

  /// Number of physics colliders on this object and its descendants. While it
  /// is non-zero a transform change is reported to the physics world, so
  /// colliders that never move cost nothing per physics step.
  int physicsWatchers() const { return physicsWatchers_; }
  /// Adds `delta` to this object's count and its ancestors' (physics only).
  void AddPhysicsWatchers(int delta);

  // --- behaviours -------------------------------------------------------------
  template <class T, class... Args>
  T* AddBehaviour(Args&&... args) {
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = b.get();
    Attach(std::move(b));
    return raw;
  }
  /// Adds an already constructed behaviour (the template loader's path). When
  /// `awaken` is false the caller runs Awake later (after fields are set).
  Behaviour* Attach(std::unique_ptr<Behaviour> b, bool awaken = true);
  template <class T>
  T* GetBehaviour() const {
    for (auto& b : behaviours_) if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetBehaviourInChildren() const {
    if (auto* t = GetBehaviour<T>()) return t;
    for (auto* c : children_) if (auto* t = c->GetBehaviourInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetBehaviourInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) if (auto* t = o->GetBehaviour<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetBehavioursInChildren(std::vector<T*>& out) const {
    for (auto& b : behaviours_) if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    for (auto* c : children_) c->GetBehavioursInChildren(out);
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  /// Runs Awake and OnEnable for behaviours attached without them (templates
  /// attach first, set fields, then awaken the whole tree at once).
  void AwakenTree() { if (activeInHierarchy()) PropagateActive(true); }

  // --- life -------------------------------------------------------------------
  bool destroyPending() const { return destroyPending_; }
  const LifeToken& lifeToken() const { return life_; }

 private:
  friend class Scene;
  void MarkMoved();
  void PropagateActive(bool nowActive);
  void RemoveChild(GameObject* child);

  Scene* scene_;
  size_t sceneSlot_ = 0;  // index in the owning scene's object list
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  Vec2 drawOffset_{};
  uint64_t moveVersion_ = 1;
  int physicsWatchers_ = 0;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  LifeToken life_;
};

using ObjectHandle = Handle<GameObject>;

}  // namespace eng
