// Behaviour types of the tween module, for templates. Tweens are started from
// code, so the module has none yet; the hook keeps the registration order of
// the engine modules in one place.
#include "engine/core/type_registry.h"

namespace eng {

void RegisterTweenTypes(TypeRegistry&) {}

}  // namespace eng
