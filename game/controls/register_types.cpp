// Behaviour types of the controls, by name for templates and scenes.
#include "game/controls/register_types.h"

#include "engine/core/type_registry.h"
#include "game/controls/base_button.h"
#include "game/controls/button_pointer_relay.h"
#include "game/controls/controls_panel.h"
#include "game/controls/move_control.h"
#include "game/controls/player_action.h"

void RegisterControlsTypes(eng::TypeRegistry& registry) {
  registry.Register<BaseButton>();
  registry.Register<ButtonPointerRelay>();
  registry.Register<MoveControl>();
  registry.Register<ControlsPanel>();
  registry.Register<PlayerAction>();
}
