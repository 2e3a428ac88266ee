// Anchored layout arithmetic and the UiRect behaviour's registration with
// the UI system.
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/ui/ui_system.h"

namespace eng {

// Computes a widget's screen rect from its parent's rect and scale alone, so callers work from the
// outermost widget inwards, passing each result on to the next. Enabling and disabling a UiRect
// adds it to and removes it from the UI system's list, from which the root widgets are picked.
ENGINE_DEFINE_BEHAVIOUR(UiRect)

void UiRect::DescribeFields(FieldList<UiRect>& f) {
  f.add("anchorMin", &UiRect::anchorMin)
      .add("anchorMax", &UiRect::anchorMax)
      .add("pivot", &UiRect::pivot)
      .add("anchoredPosition", &UiRect::anchoredPosition)
      .add("sizeDelta", &UiRect::sizeDelta)
      .add("useSafeArea", &UiRect::useSafeArea)
      .add("sortOrder", &UiRect::sortOrder);
}

void UiRect::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

PixelRect UiRect::screenRect() const { return engine().ui().RectOf(*this); }

void UiRect::OnEnable() { engine().ui().Register(this); }
void UiRect::OnDisable() { engine().ui().Unregister(this); }

UiLayoutResult LayoutUiRect(const UiRect& rect, const PixelRect& parent, Vec2 parentScale) {
  const GameObject& obj = rect.gameObject();
  Vec3 local = obj.localPosition();
  Vec3 ownScale = obj.localScale();
  Vec2 offset = rect.anchoredPosition + local.xy();

  // Anchor region in screen pixels; y is flipped because layout space is y up.
  float left = parent.x + rect.anchorMin.x * parent.w;
  float right = parent.x + rect.anchorMax.x * parent.w;
  float bottom = parent.y + parent.h - rect.anchorMin.y * parent.h;
  float top = parent.y + parent.h - rect.anchorMax.y * parent.h;

  // With a centred anchor and pivot, size 100 x 100, position (0, 100) and a 1920 x 1080 parent at
  // scale 1, the pivot lands at (960, 440) and the rect at (910, 390).
  float w = (right - left) + rect.sizeDelta.x * parentScale.x;
  float h = (bottom - top) + rect.sizeDelta.y * parentScale.y;
  float pivotX = left + (right - left) * rect.pivot.x + offset.x * parentScale.x;
  float pivotY = bottom - (bottom - top) * rect.pivot.y - offset.y * parentScale.y;

  // Applied after the pivot point is fixed, so scaling grows the widget around it. A negative
  // scale counts by its size, which keeps widths and heights from turning negative.
  Vec2 scale{std::fabs(ownScale.x), std::fabs(ownScale.y)};
  w *= scale.x;
  h *= scale.y;
  UiLayoutResult out;
  out.pixels = {pivotX - w * rect.pivot.x, pivotY - h * (1.f - rect.pivot.y), w, h};
  out.scale = {parentScale.x * scale.x, parentScale.y * scale.y};
  return out;
}

}  // namespace eng
