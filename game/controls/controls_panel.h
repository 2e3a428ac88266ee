// ControlsPanel: the on-screen move, jump and fire buttons of a level. The
// buttons sit in the bottom corners for the thumbs (anchored to the corners
// of the screen's safe area, so every aspect ratio from 4:3 to 21:9 keeps
// them in reach and apart). On a desktop they stay hidden until a finger
// touches the screen (a mouse click is not a touch), as they would cover the
// hero for a keyboard player; on a phone or tablet they show from the start.
// They hide while the player uses a keyboard or a gamepad and come back with
// the next touch.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class ControlsPanel : public BaseBehaviour {
  GAME_BEHAVIOUR(ControlsPanel, BaseBehaviour)
 public:
  /// The buttons that keys replace (move, jump, fire); pause stays.
  std::vector<eng::ObjectRef> touchButtons;
  /// Buttons that stay for keyboard players but move out of the play area
  /// (each with a DesktopPlacement).
  std::vector<eng::ObjectRef> placedButtons;
  /// Hide touchButtons when keys are in use.
  bool hideWithKeys = true;

  static void DescribeFields(eng::FieldList<ControlsPanel>& f);

  /// True while the touch buttons are shown (no key pressed since the last touch).
  bool touchMode() const { return touchMode_; }
  void SetTouchMode(bool touch);
  /// The player's size and opacity of the touch buttons (the settings),
  /// over the size each has in the scene data.
  void ApplyLook(float scale, float opacity);

  void Start() override;
  void Update() override;

 private:
  /// Moves the placed buttons to the places of the current mode, once no
  /// pointer is down.
  void PlaceButtons();
  bool touchMode_ = true;
  std::optional<bool> placedTouch_;  ///< the mode the placed buttons sit for
  std::vector<eng::Vec3> dataScales_;  // each touch button's scale as the data gives it
};
