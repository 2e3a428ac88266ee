// DesktopPlacement: the keyboard player's place of a HUD button (see the header).
#include "game/controls/desktop_placement.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_rect.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(DesktopPlacement)

void DesktopPlacement::DescribeFields(eng::FieldList<DesktopPlacement>& f) {
  f.add("anchorMin", &DesktopPlacement::anchorMin).add("anchorMax", &DesktopPlacement::anchorMax);
  f.add("anchoredPosition", &DesktopPlacement::anchoredPosition).add("keyHint", &DesktopPlacement::keyHint);
}

void DesktopPlacement::Apply(bool touch) {
  auto* rect = gameObject().GetBehaviour<eng::UiRect>();
  if (rect && !saved_) {
    // The layout's place is the one the data gave, before any move.
    layoutMin_ = rect->anchorMin;
    layoutMax_ = rect->anchorMax;
    layoutPosition_ = rect->anchoredPosition;
    saved_ = true;
  }
  if (rect) {
    rect->anchorMin = touch ? layoutMin_ : anchorMin;
    rect->anchorMax = touch ? layoutMax_ : anchorMax;
    rect->anchoredPosition = touch ? layoutPosition_ : anchoredPosition;
  }
  if (eng::GameObject* hint = keyHint.get()) hint->SetActive(!touch);
}
