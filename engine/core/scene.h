// Scene: owns a tree of GameObjects. Creation runs Awake/OnEnable at once;
// Destroy marks an object and its subtree, and the frame's end removes them.
// The engine keeps one active scene plus a persistent scene for objects that
// survive scene changes (singletons, dialogs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  /// An empty object, root of this scene or child of `parent`.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Copies a template (see TemplateLoader) under `parent`. Throws DataError.
  GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
  /// Copies a template given as JSON text (see TemplateLoader). Throws DataError.
  GameObject* InstantiateFromText(const std::string& origin, std::string_view jsonText, GameObject* parent = nullptr);

  /// Marks the object (and its subtree) for destruction at the frame's end.
  void Destroy(GameObject* obj);
  /// Destroys now, mid-frame (half-built templates, tools). Prefer Destroy.
  void DestroyImmediate(GameObject* obj) { if (obj) DestroyNow(obj); }
  /// Removes objects marked by Destroy: OnDisable, OnDestroy, then frees.
  void FlushDestroyed();
  /// Destroys everything now (scene unload).
  void Clear();

  const std::vector<GameObject*>& roots() const { return roots_; }
  /// First active object with the tag, or nullptr. Inactive objects are skipped.
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  /// First active object with the name anywhere in the tree; or a path
  /// ("Root/Child") from a root.
  GameObject* Find(const std::string& nameOrPath) const;
  /// Visits every object (active or not), parents before children.
  void ForEach(const std::function<void(GameObject&)>& fn) const;
  size_t objectCount() const { return objects_.size(); }

  /// Moves a root object (and its subtree) from another scene into this one,
  /// as a root here (persistence across scene changes).
  void AdoptRoot(GameObject* obj);
  /// Takes ownership of a detached subtree from its scene (no root lists touched).
  void Adopt(GameObject* obj);

 private:
  friend class GameObject;
  void AddRoot(GameObject* o);
  void RemoveRoot(GameObject* o);
  void DestroyNow(GameObject* o);
  // detach: false while tearing down a subtree whose parent goes too.
  void DestroySubtree(GameObject* o, bool detach);
  void Own(std::unique_ptr<GameObject> o);
  std::unique_ptr<GameObject> Disown(GameObject* o);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<ObjectHandle> pendingDestroy_;
};

}  // namespace eng
