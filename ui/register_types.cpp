// Behaviour types of the dialogs.
#include "ui/register_types.h"

#include "engine/core/type_registry.h"
#include "ui/dialog/toast.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/localization/localized_text.h"
#include "ui/widgets/register_types.h"

void RegisterUiTypes(eng::TypeRegistry& registry) {
  RegisterUiWidgetTypes(registry);
  registry.Register<LocalizedText>();
  registry.Register<ToastView>();
  registry.Register<DialogGamePauseView>();
}
