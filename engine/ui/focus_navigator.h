// FocusNavigator: lets the keyboard and the gamepad work a group of buttons
// (a dialog, a menu screen) the way the mouse does. The arrow keys (or the
// pad's stick and D-pad, which arrive as the same keys) move a focus from
// button to button in the direction pressed; Enter or Space presses the
// focused one exactly as a click would, with its sound and press look.
//
// The focus stays hidden until a key asks for it, so a mouse or touch player
// never sees it: the first key shows it on the group's main button (the
// largest) and only the next Enter presses. Only buttons a pointer could
// click right now take part: shown, interactable, and the topmost widget at
// their centre (a button under another dialog or scrolled out of its view
// is skipped).
//
// The mark is a child widget of the focused button, drawn round it with a
// slow pulse; it catches no pointers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {

class Button;
class Engine;
class GameObject;

class FocusNavigator {
 public:
  /// How the mark looks: a nine-sliced frame for wide buttons, a ring for
  /// round ones (width and height within 15% of each other).
  struct Style {
    std::string framePicture;
    float frameBorder = 0;  ///< nine-slice border of the frame, picture units
    std::string ringPicture;
    Color color{1, 1, 1, 1};
    float padding = 14;  ///< reference pixels the mark reaches beyond the button
  };

  /// The pointer id the presses of the focus arrive with (a real pointer
  /// never has it).
  static constexpr int kKeyboardPointerId = 1000;

  FocusNavigator() = default;
  explicit FocusNavigator(Style style) : style_(std::move(style)) {}
  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  /// Handles this frame's keys for the buttons under `root`. Returns true when
  /// it used a key (a move or a press). The first key shows the focus on
  /// `preferred` when it takes part, else on the largest button.
  bool Update(Engine& engine, GameObject& root, Button* preferred = nullptr);
  void SetStyle(Style style) { style_ = std::move(style); }
  /// Hides the mark; the next key starts again from the main button.
  void Clear();
  /// The focused button, or nullptr while the focus is hidden.
  Button* focused() const;

  /// The buttons of `root` that take part now, in reading order (top to
  /// bottom, then left to right).
  static std::vector<Button*> Candidates(Engine& engine, GameObject& root);
  /// The button `from` leads to in direction `dir` (screen pixels, y down),
  /// or nullptr when none lies that way.
  static Button* Neighbour(Engine& engine, const std::vector<Button*>& candidates, const Button& from, Vec2 dir);

 private:
  void Focus(Button* button);
  void Press(Button& button);
  void Pulse(Engine& engine);

  Style style_;
  Handle<Button> focused_;
  Handle<GameObject> mark_;
  float pulseSeconds_ = 0;
};

}  // namespace eng
