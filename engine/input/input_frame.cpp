// Key names and the small helpers of the raw per-frame input record.
#include "engine/input/input_frame.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {
// Translates keys to and from their names by position in one table, and keeps a frame's pointers
// sorted by id. The names must stand in the order of the Key enum, because its values index them.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {"Left",  "Right", "Up",    "Down",       "B",
                                                               "Escape", "Menu", "Space", "Enter",      "Debug",
                                                               "Fullscreen", "Screenshot", "Digit1", "Digit2"};
}  // namespace

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kKeyNames[static_cast<size_t>(i)] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
  // The match is exact, including case; the "?" that KeyName gives for an invalid key finds
  // nothing.
  for (int i = 0; i < kKeyCount; ++i)
    if (kKeyNames[static_cast<size_t>(i)] == name) return static_cast<Key>(i);
  return std::nullopt;
}

void InputFrame::SetPointer(const PointerSample& sample) {
  // The binary search relies on the sorted order: with ids 0 and 2 present, id 1 goes in before 2.
  auto it = std::lower_bound(pointers.begin(), pointers.end(), sample.id,
                             [](const PointerSample& p, int id) { return p.id < id; });
  if (it != pointers.end() && it->id == sample.id) *it = sample;
  else pointers.insert(it, sample);
}

}  // namespace eng
