// KeyBindings: which physical keys and gamepad buttons drive each logical
// key. The actions a player steers with (left, right, jump, down, fire) can
// be given another keyboard key and another gamepad button; a key given to
// one action is taken from the action that had it, which gets the old key
// instead, so no action is left without one.
//
// Some keys also keep a meaning of their own, whatever they steer: Return
// and the pad's A confirm in menus (Enter), Space is Space. Others are the
// system's and cannot be given to an action: Escape, the phone's back key
// and the pad's Back are Escape (pause, back), Menu and Start are Menu, F3
// the debug overlay, F11 and Alt+Return fullscreen, F12 a screenshot. The
// left stick always steers.
//
// Keyboard keys are SDL scancodes, gamepad buttons SDL game-controller
// buttons; both are stored by their SDL names ("W", "Left", "a", "dpup").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_frame.h"

namespace eng {

class KeyBindings {
 public:
  /// The actions that can be given other keys, in the order menus list them.
  static constexpr std::array<Key, 5> kRemappable = {Key::Left, Key::Right, Key::Up, Key::Down, Key::B};

  /// The shipped keys: the arrows, B to fire; the d-pad, A (and d-pad up)
  /// to jump, X and B to fire.
  KeyBindings();

  static bool IsRemappable(Key action);

  /// The logical keys a physical key (scancode) drives; `alt` held.
  std::vector<Key> KeysOfScancode(int scancode, bool alt = false) const;
  std::vector<Key> KeysOfPadButton(int button) const;

  /// The action's keyboard keys and pad buttons (remappable actions only).
  const std::vector<int>& ScancodesOf(Key action) const;
  const std::vector<int>& PadButtonsOf(Key action) const;
  /// Gives the action this one key (or button) instead of its own; the action
  /// that had it gets the action's old first one. False for a system key, an
  /// action that cannot be remapped or a key SDL does not know.
  bool BindScancode(Key action, int scancode);
  bool BindPadButton(Key action, int button);
  /// Back to the shipped keys.
  void Reset() { *this = KeyBindings(); }
  /// The shipped keys differ from these.
  bool IsDefault() const;

  /// The system's keys, which cannot be given to an action.
  static bool IsSystemScancode(int scancode);
  static bool IsSystemPadButton(int button);

  /// SDL's names, and back; nothing for a name (or code) SDL does not know.
  static std::string ScancodeName(int scancode);
  static std::optional<int> ScancodeFromName(std::string_view name);
  static std::string PadButtonName(int button);
  static std::optional<int> PadButtonFromName(std::string_view name);
  /// What a menu shows for a pad button: "A", "X", "D-pad left", "Back".
  static std::string PadButtonLabel(int button);

 private:
  static size_t Slot(Key action);
  std::array<std::vector<int>, kRemappable.size()> keys_, pads_;
};

}  // namespace eng
