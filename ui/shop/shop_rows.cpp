#include "ui/shop/shop_rows.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace shop_rows {

namespace {

/// The width of the view a row scrolls in, in reference pixels; 0 when unknown.
float ViewWidth(const eng::GameObject& content) {
  const eng::GameObject* view = content.parent();
  const auto* rect = view ? view->GetBehaviour<eng::UiRect>() : nullptr;
  if (!rect) return 0;
  // A view of fixed width says so itself, even while its dialog is still scaled to nothing.
  if (rect->anchorMin.x == rect->anchorMax.x) return rect->sizeDelta.x;
  const eng::UiLayoutResult laidOut = content.engine().ui().LayoutOf(*rect);
  return laidOut.scale.x > 0 ? laidOut.pixels.w / laidOut.scale.x : 0;
}

}  // namespace

void ClearChildren(eng::GameObject* row) {
  if (!row) return;
  // Copied first: destroying a child changes the list being walked.
  for (eng::GameObject* child : std::vector<eng::GameObject*>(row->children())) row->scene()->DestroyImmediate(child);
}

void LayOutRow(eng::GameObject* content, const std::vector<eng::GameObject*>& items, float width, float gap) {
  if (!content) return;
  const float rowWidth = gap + static_cast<float>(items.size()) * (width + gap);
  const float viewWidth = ViewWidth(*content);
  // A row shorter than its view stands in the middle of it (a small shop of
  // one card), and then does not scroll.
  const bool centred = rowWidth < viewWidth;
  float x = centred ? gap + (viewWidth - rowWidth) / 2 : gap;
  for (eng::GameObject* item : items) {
    if (auto* rect = item->GetBehaviour<eng::UiRect>()) {
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->pivot = {0, 0.5f};
      rect->anchoredPosition = {x, 0};
    }
    x += width + gap;
  }
  if (auto* rect = content->GetBehaviour<eng::UiRect>()) rect->sizeDelta.x = centred ? viewWidth : x;
}

void ShowCount(const WidgetRef& widget, int64_t value) {
  if (auto* text = widget.As<eng::UiText>()) text->text = AppUtils::FormatNumber(value);
}

}  // namespace shop_rows
