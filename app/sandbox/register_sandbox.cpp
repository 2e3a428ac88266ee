#include "engine/core/type_registry.h"

namespace app {

// Behaviour types of the sandbox scene.
void RegisterSandboxTypes(eng::TypeRegistry& registry) {}

}  // namespace app
