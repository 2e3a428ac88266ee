#include "ui/shop/shop_rows.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace shop_rows {

void ClearChildren(eng::GameObject* row) {
  if (!row) return;
  // Copied first: destroying a child changes the list being walked.
  for (eng::GameObject* child : std::vector<eng::GameObject*>(row->children())) row->scene()->DestroyImmediate(child);
}

void LayOutRow(eng::GameObject* content, const std::vector<eng::GameObject*>& items, float width, float gap) {
  if (!content) return;
  float x = gap;
  for (eng::GameObject* item : items) {
    if (auto* rect = item->GetBehaviour<eng::UiRect>()) {
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->pivot = {0, 0.5f};
      rect->anchoredPosition = {x, 0};
    }
    x += width + gap;
  }
  if (auto* rect = content->GetBehaviour<eng::UiRect>()) rect->sizeDelta.x = x;
}

void ShowCount(const WidgetRef& widget, int64_t value) {
  if (auto* text = widget.As<eng::UiText>()) text->text = AppUtils::FormatNumber(value);
}

}  // namespace shop_rows
