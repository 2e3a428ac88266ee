// Behaviour types of the dialogs.
#include "ui/register_types.h"

#include "engine/core/type_registry.h"
#include "ui/widgets/register_types.h"

void RegisterUiTypes(eng::TypeRegistry& registry) { RegisterUiWidgetTypes(registry); }
