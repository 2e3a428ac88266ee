// Behaviour types of the controls, by name for templates and scenes.
#include "game/controls/register_types.h"

#include "engine/core/type_registry.h"
#include "game/controls/controls_panel.h"
#include "game/controls/desktop_placement.h"
#include "game/controls/move_control.h"
#include "game/controls/player_action.h"
#include "ui/widgets/register_types.h"

void RegisterControlsTypes(eng::TypeRegistry& registry) {
  // The on-screen buttons are the shared game buttons.
  RegisterUiWidgetTypes(registry);
  registry.Register<MoveControl>();
  registry.Register<ControlsPanel>();
  registry.Register<PlayerAction>();
  registry.Register<DesktopPlacement>();
}
