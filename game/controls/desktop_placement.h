// DesktopPlacement: where a HUD button sits for a keyboard player. Buttons a
// touch player reaches with a thumb sit in the play area; without touch they
// would only hide what lies behind them, so the controls panel moves them to
// the place given here and shows the hint of the key that does their job,
// and puts them back where the layout has them when a finger touches the
// screen.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class DesktopPlacement : public BaseBehaviour {
  GAME_BEHAVIOUR(DesktopPlacement, BaseBehaviour)
 public:
  eng::Vec2 anchorMin{1, 1}, anchorMax{1, 1};
  eng::Vec2 anchoredPosition{0, 0};  ///< reference pixels, as in the widget's rect
  /// Shown only with the keyboard placement (the key's label).
  eng::ObjectRef keyHint;

  static void DescribeFields(eng::FieldList<DesktopPlacement>& f);
  /// Moves the button to the layout's place (touch) or to this one.
  void Apply(bool touch);

 private:
  bool saved_ = false;
  eng::Vec2 layoutMin_, layoutMax_, layoutPosition_;
};
