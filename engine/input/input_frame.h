// The raw input of one frame, whatever produced it (keyboard and gamepads,
// the mouse and touch, a replay file or test code): which logical keys are
// held and where each pointer is. The Input snapshot derives pressed,
// released and held time from two consecutive frames; the replay reader and
// recorder read and write exactly this, so a replay drives the same snapshot.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// The game's logical buttons; every device is mapped onto these. `Debug`
/// (F3) is the developer's: it switches the debug overlay. `Fullscreen` (F11,
/// Alt+Return) and `Screenshot` (F12) are the desktop window's.
/// Digit1 and Digit2 are the keyboard's 1 and 2 (the row above the letters
/// and the keypad), for actions a keyboard player takes now and then.
enum class Key { Left, Right, Up, Down, B, Escape, Menu, Space, Enter, Debug, Fullscreen, Screenshot, Digit1, Digit2, Count };
constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The name of a key in replay files and logs ("Left", "Escape", ...).
std::string_view KeyName(Key key);
/// The key of a name written by KeyName, or nothing.
std::optional<Key> KeyFromName(std::string_view name);

/// Where the latest input came from (for prompts: keys or touch buttons).
enum class InputDevice { Keyboard, Gamepad, Pointer, Replay };

/// Pointer id of the mouse; touch fingers take ids from 1 up.
constexpr int kMousePointerId = 0;

/// One pointer as a device reports it: position in screen pixels (origin
/// top-left, y down) and whether it is pressed (left button, finger down).
struct PointerSample {
  int id = kMousePointerId;
  Vec2 position;
  bool down = false;
  bool operator==(const PointerSample&) const = default;
};

struct InputFrame {
  std::bitset<kKeyCount> keys;
  std::vector<PointerSample> pointers;  ///< sorted by id, one entry per id

  bool held(Key k) const { return keys.test(static_cast<size_t>(k)); }
  void set(Key k, bool down) { keys.set(static_cast<size_t>(k), down); }
  /// Adds or replaces the pointer with the sample's id, keeping the order.
  void SetPointer(const PointerSample& sample);
  bool operator==(const InputFrame&) const = default;
};

}  // namespace eng
