/*
 * Maps type names to borrowed TypeInfo pointers, so each registered object must outlive its entry;
 * re-adding a name replaces it.
 */
#include "engine/core/type_registry.h"

namespace eng {

void TypeRegistry::Add(const TypeInfo& info) { types_[info.name] = &info; }

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

}  // namespace eng
