// Behaviour types by name, for templates and scenes. Each library registers
// its types explicitly (RegisterEngineBehaviours, and the game's own
// register functions), so nothing depends on static initialisation order.
#pragma once

#include <map>
#include <string>

#include "engine/core/type_info.h"

namespace eng {

class TypeRegistry {
 public:
  template <class T>
  void Register() { Add(T::StaticType()); }
  void Add(const TypeInfo& info);
  /// nullptr when no type of that name is registered.
  const TypeInfo* Find(const std::string& name) const;
  size_t size() const { return types_.size(); }

 private:
  std::map<std::string, const TypeInfo*> types_;
};

/// Registers every behaviour type of the engine layer (colliders, sprites, ...).
void RegisterEngineBehaviours(TypeRegistry& registry);

}  // namespace eng
