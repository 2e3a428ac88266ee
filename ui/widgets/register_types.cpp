// Behaviour types of the shared widgets.
#include "ui/widgets/register_types.h"

#include "engine/core/type_registry.h"

void RegisterUiWidgetTypes(eng::TypeRegistry& registry) { (void)registry; }
