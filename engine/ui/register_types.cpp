#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace eng {

// Behaviour types of the ui module, for templates.
void RegisterUiTypes(TypeRegistry& registry) {
  registry.Register<UiRect>();
  registry.Register<Button>();
  registry.Register<UiImage>();
  registry.Register<UiText>();
  registry.Register<ScrollView>();
}

}  // namespace eng
