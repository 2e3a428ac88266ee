// Behaviour types of the shared widgets.
#include "ui/widgets/register_types.h"

#include "engine/core/type_registry.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/button_pointer_relay.h"
#include "ui/widgets/time_count_down.h"
#include "ui/widgets/view_3_star.h"

// Adds the four shared widget behaviours to the registry the caller passes in; a further widget
// type needs its own Register line here.
void RegisterUiWidgetTypes(eng::TypeRegistry& registry) {
  registry.Register<BaseButton>();
  registry.Register<ButtonPointerRelay>();
  registry.Register<TimeCountDown>();
  registry.Register<View3Star>();
}
