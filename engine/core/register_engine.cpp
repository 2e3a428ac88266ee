#include "engine/core/type_registry.h"

namespace eng {

void RegisterPhysicsTypes(TypeRegistry&);
void RegisterRenderTypes(TypeRegistry&);
void RegisterInputTypes(TypeRegistry&);
void RegisterUiTypes(TypeRegistry&);
void RegisterAudioTypes(TypeRegistry&);
void RegisterTweenTypes(TypeRegistry&);

// Each module of the engine keeps its own list in its register_types.cpp.
void RegisterEngineBehaviours(TypeRegistry& registry) {
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterInputTypes(registry);
  RegisterUiTypes(registry);
  RegisterAudioTypes(registry);
  RegisterTweenTypes(registry);
}

}  // namespace eng
