#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the ui module, for templates.
void RegisterUiTypes(TypeRegistry& registry) {}

}  // namespace eng
