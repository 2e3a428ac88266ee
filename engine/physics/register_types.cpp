#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the physics module, for templates.
void RegisterPhysicsTypes(TypeRegistry& registry) {}

}  // namespace eng
