// The pointer relay of BaseButton (see the header).
#include "ui/widgets/button_pointer_relay.h"

#include "engine/core/fields.h"

ENGINE_DEFINE_BEHAVIOUR(ButtonPointerRelay)

ButtonPointerRelay::ButtonPointerRelay() {
  normalTint = pressedTint = disabledTint = eng::Color{1, 1, 1, 1};
}
