// KeyBindings: the shipped table, the fixed keys, remapping with the swap,
// and SDL's names of keys and buttons.
#include "engine/input/key_bindings.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace eng {
namespace {

// Maps SDL scancodes and pad buttons to logical keys in two layers: fixed meanings held in
// switches, and two tables, one for keyboard and one for pad, with a list of codes per remappable
// action. Lookups join both layers, so one physical key can drive several logical keys. Binding
// changes only the tables and refuses the system's codes. Slot turns an action into the index that
// both tables share.
bool Has(const std::vector<int>& list, int code) { return std::find(list.begin(), list.end(), code) != list.end(); }

/// The system's keys (see the header); nothing for the others.
std::optional<Key> SystemKeyOfScancode(int sc) {
  switch (static_cast<SDL_Scancode>(sc)) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the phone's back button
    case SDL_SCANCODE_MENU:
    case SDL_SCANCODE_APPLICATION: return Key::Menu;
    case SDL_SCANCODE_F3: return Key::Debug;
    case SDL_SCANCODE_F11: return Key::Fullscreen;
    case SDL_SCANCODE_F12: return Key::Screenshot;
    default: return std::nullopt;
  }
}

/// The meaning a key keeps besides whatever action it steers.
std::optional<Key> OwnKeyOfScancode(int sc, bool alt) {
  switch (static_cast<SDL_Scancode>(sc)) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    // Alt replaces Enter here, so Alt+Return does not also confirm.
    case SDL_SCANCODE_KP_ENTER: return alt ? Key::Fullscreen : Key::Enter;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1: return Key::Digit1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2: return Key::Digit2;
    // System keys are a subset of the own keys. Space, Return and the digits are not among them,
    // which is why they can still be bound to an action.
    default: return SystemKeyOfScancode(sc);
  }
}

std::optional<Key> SystemKeyOfPadButton(int b) {
  switch (static_cast<SDL_GameControllerButton>(b)) {
    case SDL_CONTROLLER_BUTTON_START: return Key::Menu;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_GUIDE: return Key::Menu;
    default: return std::nullopt;
  }
}

std::optional<Key> OwnKeyOfPadButton(int b) {
  // Not in SystemKeyOfPadButton, because A must stay bindable.
  if (b == SDL_CONTROLLER_BUTTON_A) return Key::Enter;  // confirms in menus, besides whatever it steers
  return SystemKeyOfPadButton(b);
}

}  // namespace

KeyBindings::KeyBindings() {
  keys_[Slot(Key::Left)] = {SDL_SCANCODE_LEFT};
  keys_[Slot(Key::Right)] = {SDL_SCANCODE_RIGHT};
  keys_[Slot(Key::Up)] = {SDL_SCANCODE_UP};
  keys_[Slot(Key::Down)] = {SDL_SCANCODE_DOWN};
  keys_[Slot(Key::B)] = {SDL_SCANCODE_B};
  pads_[Slot(Key::Left)] = {SDL_CONTROLLER_BUTTON_DPAD_LEFT};
  pads_[Slot(Key::Right)] = {SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
  // Order matters: Bind takes the first code as the one to hand over, here A.
  pads_[Slot(Key::Up)] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP};
  pads_[Slot(Key::Down)] = {SDL_CONTROLLER_BUTTON_DPAD_DOWN};
  pads_[Slot(Key::B)] = {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B};
}

// Returns kRemappable.size() for an action that cannot be remapped. That is past the end of the
// tables, so callers check IsRemappable before indexing.
size_t KeyBindings::Slot(Key action) {
  for (size_t i = 0; i < kRemappable.size(); ++i)
    if (kRemappable[i] == action) return i;
  return kRemappable.size();
}

bool KeyBindings::IsRemappable(Key action) { return Slot(action) < kRemappable.size(); }

bool KeyBindings::IsSystemScancode(int scancode) { return SystemKeyOfScancode(scancode).has_value(); }

bool KeyBindings::IsSystemPadButton(int button) { return SystemKeyOfPadButton(button).has_value(); }

// The fixed meaning comes first, then each action that lists the code. Space bound to Up gives
// Space and Up.
std::vector<Key> KeyBindings::KeysOfScancode(int scancode, bool alt) const {
  std::vector<Key> out;
  if (std::optional<Key> own = OwnKeyOfScancode(scancode, alt)) out.push_back(*own);
  for (size_t i = 0; i < kRemappable.size(); ++i)
    if (Has(keys_[i], scancode)) out.push_back(kRemappable[i]);
  return out;
}

// With the shipped table, A gives Enter and Up.
std::vector<Key> KeyBindings::KeysOfPadButton(int button) const {
  std::vector<Key> out;
  if (std::optional<Key> own = OwnKeyOfPadButton(button)) out.push_back(*own);
  for (size_t i = 0; i < kRemappable.size(); ++i)
    if (Has(pads_[i], button)) out.push_back(kRemappable[i]);
  return out;
}

const std::vector<int>& KeyBindings::ScancodesOf(Key action) const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<int> kNone;
  return IsRemappable(action) ? keys_[Slot(action)] : kNone;
}

const std::vector<int>& KeyBindings::PadButtonsOf(Key action) const {
  static const std::vector<int> kNone;
  return IsRemappable(action) ? pads_[Slot(action)] : kNone;
}

namespace {
/// Gives `action` (slot) the one code; whoever had it gets the action's old
/// first code, so every action keeps one.
void Bind(std::array<std::vector<int>, KeyBindings::kRemappable.size()>& table, size_t slot, int code) {
  // Taken before the table changes, as the last line overwrites this list. -1 means the action had
  // no code to pass on.
  const int old = table[slot].empty() ? -1 : table[slot].front();
  for (size_t i = 0; i < table.size(); ++i) {
    if (i == slot || !Has(table[i], code)) continue;
    std::vector<int>& other = table[i];
    other.erase(std::remove(other.begin(), other.end(), code), other.end());
    // The old code is handed over only if the other action would be left with none. Binding Left
    // to the right arrow leaves Right empty, so Right gets the left arrow. Binding Down to the
    // pad's A takes A from Up, which keeps d-pad up and gets nothing more.
    if (other.empty() && old >= 0) other.push_back(old);
  }
  // Replaces the whole list: an action with two buttons has one after binding.
  table[slot] = {code};
}
}  // namespace

bool KeyBindings::BindScancode(Key action, int scancode) {
  // Checked before Slot is used as an index. A code without a name is refused too, as bindings are
  // stored by name.
  if (!IsRemappable(action) || IsSystemScancode(scancode) || ScancodeName(scancode).empty()) return false;
  Bind(keys_, Slot(action), scancode);
  return true;
}

bool KeyBindings::BindPadButton(Key action, int button) {
  if (!IsRemappable(action) || IsSystemPadButton(button) || PadButtonName(button).empty()) return false;
  Bind(pads_, Slot(action), button);
  return true;
}

// True when both tables equal those of a freshly built KeyBindings. The lists are compared in
// order, so the same codes in another order count as different.
bool KeyBindings::IsDefault() const {
  const KeyBindings shipped;
  return keys_ == shipped.keys_ && pads_ == shipped.pads_;
}

std::string KeyBindings::ScancodeName(int scancode) {
  // The range is checked before the cast to SDL's enum; codes outside it get an empty name, which
  // BindScancode refuses.
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return {};
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  return name ? name : "";
}

std::optional<int> KeyBindings::ScancodeFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A string_view need not end in a null character, so it is copied into a string for SDL's C
  // interface.
  const SDL_Scancode sc = SDL_GetScancodeFromName(std::string(name).c_str());
  if (sc == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return static_cast<int>(sc);
}

std::string KeyBindings::PadButtonName(int button) {
  // Also turns away SDL's invalid button, which is -1.
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return {};
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? name : "";
}

std::optional<int> KeyBindings::PadButtonFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  return static_cast<int>(b);
}

// These labels are for display only; PadButtonFromName expects SDL's own names, such as "dpup" for
// "D-pad up".
std::string KeyBindings::PadButtonLabel(int button) {
  switch (static_cast<SDL_GameControllerButton>(button)) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Back";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "L3";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "R3";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "D-pad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "D-pad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "D-pad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "D-pad right";
    // Buttons without a label here show SDL's name, or nothing when the code is out of range.
    default: return PadButtonName(button);
  }
}

}  // namespace eng
