/*
 * Resolves every queued reference even after one fails, remembers the first missing path, then
 * empties the queue.
 */
#include "engine/core/object_ref.h"

namespace eng {

std::string ObjectRefResolver::ResolveAgainst(GameObject& root) {
  std::string missing;
  for (ObjectRef* ref : pending_) {
    GameObject* target = root.FindChild(ref->path);
    ref->target.Reset(target);
    if (!target && missing.empty()) missing = ref->path;
  }
  pending_.clear();
  return missing;
}

}  // namespace eng
