// PipeSession: what a pipe asks of the level attempt: the move-down control
// (the on-screen button, the Down key and the gamepad's down), the label of a
// level, whether a level can be played, the warp to it and the toast when it
// cannot. The session controller implements it and installs itself as
// `current`; without one (tools, tests of the level alone) pipes never warp.
#pragma once

#include <string>

class PipeSession {
 public:
  virtual ~PipeSession() = default;
  /// Shows or hides the on-screen move-down button.
  virtual void ShowMoveDownButton(bool /*show*/) {}
  /// Down was pressed this frame (button, key or gamepad).
  virtual bool MoveDownPressed() const { return false; }
  /// The world-and-level text of `level` ("1-6").
  virtual std::string LevelText(int level) const { return std::to_string(level); }
  /// A template exists for `level`, so a warp can start it.
  virtual bool LevelPlayable(int /*level*/) const { return false; }
  /// Unlocks `level`, completes the current one and starts `level`.
  virtual void WarpToLevel(int /*level*/) {}
  /// Tells the player that `level` cannot be reached (a toast).
  virtual void ShowLevelMissing(int /*level*/) {}

  static inline PipeSession* current = nullptr;
};
