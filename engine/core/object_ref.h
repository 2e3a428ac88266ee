// ObjectRef: a behaviour field that points at another object of the same
// template, written in data as a slash path from the template's root
// ("Body/Head"; "" or "." is the root itself). Resolved once the whole tree
// has been built.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

struct ObjectRef {
  std::string path;
  ObjectHandle target;
  GameObject* get() const { return target.get(); }
  GameObject* operator->() const { return target.get(); }
  explicit operator bool() const { return target.get() != nullptr; }
};

/// Collects the references met while a template is read and resolves them
/// against its root at the end.
class ObjectRefResolver {
 public:
  void Defer(ObjectRef* ref) { pending_.push_back(ref); }
  /// Returns the first path that named no object, or "" when all resolved.
  std::string ResolveAgainst(GameObject& root);

 private:
  std::vector<ObjectRef*> pending_;
};

}  // namespace eng
