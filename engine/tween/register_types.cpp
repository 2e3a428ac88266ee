#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the tween module, for templates.
void RegisterTweenTypes(TypeRegistry& registry) {}

}  // namespace eng
