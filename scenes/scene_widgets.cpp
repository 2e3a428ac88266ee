/*
 * Helpers that reach a widget's behaviours and tolerate missing ones. The button helpers prefer
 * BaseButton and fall back to the engine's Button, so enabling, querying and clicking consult the
 * same flag. MoveKeepingPlace instead recomputes a widget's layout under a new parent.
 */
#include "scenes/scene_widgets.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/widgets/base_button.h"

namespace scene_widgets {

void WireClick(eng::GameObject* widget, std::function<void()> onClick) {
  if (!widget) return;
  eng::Button* button = nullptr;
  if (auto* game = widget->GetBehaviour<BaseButton>()) button = game->button();
  // Also reached when a BaseButton exists but returns no button.
  if (!button) button = widget->GetBehaviour<eng::Button>();
  if (!button) return;
  // The flag is looked up at click time, so later SetEnabled calls count. Handlers are appended:
  // wiring a widget twice runs both callbacks.
  button->onClick.push_back([call = std::move(onClick), widget](const eng::PointerEvent&) {
    auto* game = widget->GetBehaviour<BaseButton>();
    if (game && !game->isEnable) return;
    call();
  });
}

void SetEnabled(eng::GameObject* widget, bool enabled) {
  if (!widget) return;
  if (auto* game = widget->GetBehaviour<BaseButton>()) game->SetEnable(enabled);
  else if (auto* button = widget->GetBehaviour<eng::Button>()) button->SetInteractable(enabled);
}

bool IsEnabled(eng::GameObject* widget) {
  if (!widget) return false;
  if (auto* game = widget->GetBehaviour<BaseButton>()) return game->isEnable;
  auto* button = widget->GetBehaviour<eng::Button>();
  return button && button->isInteractable();
}

void SetText(eng::GameObject* widget, const std::string& text) {
  if (!widget) return;
  if (auto* t = widget->GetBehaviourInChildren<eng::UiText>()) t->text = text;
}

std::string TextOf(eng::GameObject* widget) {
  auto* t = widget ? widget->GetBehaviourInChildren<eng::UiText>() : nullptr;
  // A missing label and an empty one both give an empty string.
  return t ? t->text : std::string();
}

void SetPicture(eng::GameObject* widget, const std::string& picture) {
  if (!widget) return;
  if (auto* image = widget->GetBehaviour<eng::UiImage>()) image->picture = picture;
}

void SetActive(eng::GameObject* widget, bool active) {
  if (widget) widget->SetActive(active);
}

void MoveKeepingPlace(eng::GameObject* widget, eng::GameObject* parent) {
  auto* rect = widget ? widget->GetBehaviour<eng::UiRect>() : nullptr;
  auto* parentRect = parent ? parent->GetBehaviour<eng::UiRect>() : nullptr;
  if (!rect || !parentRect) return;
  eng::UiSystem& ui = widget->engine().ui();
  // Read before SetParent, because the old anchors would then resolve against the new parent.
  const eng::PixelRect was = ui.RectOf(*rect);
  widget->SetParent(parent);
  const eng::UiLayoutResult into = ui.LayoutOf(*parentRect);
  // A collapsed parent cannot be divided by; the widget stays reparented with its old anchors.
  if (into.scale.x <= 0 || into.scale.y <= 0) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  const eng::Vec3 local = widget->localPosition();
  // Converts the old centre to parent units, flipping y because pixels count downwards. With the
  // parent at (100, 50), height 400, scale 2, and the widget at (300, 150) sized 40x20, zero local
  // offset gives (110, 145).
  rect->anchoredPosition = {(was.x + was.w / 2 - into.pixels.x) / into.scale.x - local.x,
                            (into.pixels.y + into.pixels.h - was.y - was.h / 2) / into.scale.y - local.y};
}

}  // namespace scene_widgets
