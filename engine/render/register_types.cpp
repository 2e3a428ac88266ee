#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the render module, for templates.
void RegisterRenderTypes(TypeRegistry& registry) {}

}  // namespace eng
