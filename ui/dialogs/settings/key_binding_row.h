// KeyBindingRow: one action of the settings' key page: its name, the cap of
// its keyboard key and the cap of its gamepad button (children named
// "Action", "Key" and "Pad"); tapping a cap asks the dialog to wait for the
// new key or button.
#pragma once

#include <functional>

#include "engine/input/input_frame.h"
#include "foundation/base_behaviour.h"

namespace eng {
class GameObject;
class KeyBindings;
}  // namespace eng

class KeyBindingRow : public BaseBehaviour {
  GAME_BEHAVIOUR(KeyBindingRow, BaseBehaviour)
 public:
  /// The logical key of the action (eng::Key: 0 left, 1 right, 2 jump, 3 down, 4 fire).
  eng::Key action = eng::Key::Left;
  /// A cap was tapped: false the keyboard's, true the gamepad's.
  std::function<void(KeyBindingRow&, bool gamepad)> onCapture;

  static void DescribeFields(eng::FieldList<KeyBindingRow>& f);

  eng::GameObject* keyCap() const;
  eng::GameObject* padCap() const;
  /// The action's name and its caps' labels from `bindings`; `waiting` marks
  /// the cap being captured ("..." in it).
  void Show(const eng::KeyBindings& bindings, int waitingCap = -1);

 protected:
  void OnCreate() override;
};
