#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the input module, for templates.
void RegisterInputTypes(TypeRegistry& /*registry*/) {}

}  // namespace eng
