// DesktopWindow: what a desktop player expects of the game's window, in the
// persistent scene for the whole run. F11 (and Alt+Return) switch fullscreen
// and the choice is kept; F12 writes a screenshot PNG into the user's
// pictures folder and says its name in a toast; when the window loses the
// focus or is minimised (a phone: the app goes to the background) during
// play, the level pauses behind its pause dialog, so nothing is lost while
// the player is away. The stored progress is written as it changes, so
// closing the window ends the run with nothing left to save.
#pragma once

#include <string>

#include "foundation/base_behaviour.h"

class DesktopWindow : public BaseBehaviour {
  GAME_BEHAVIOUR(DesktopWindow, BaseBehaviour)
 public:
  /// Makes the one window object of the run, with the stored settings applied.
  static DesktopWindow* Install(eng::Engine& engine);

  /// "screenshot-20261225-130501.png" for a wall-clock time in UTC ms.
  static std::string ScreenshotName(int64_t utcMs);
  /// Writes the screenshot into `folder` (made when missing); the file's
  /// path, or "" when it could not be written (logged).
  std::string TakeScreenshot(const std::string& folder);
  void ToggleFullscreen();
  /// The level, if one is being played, pauses behind its dialog.
  void PauseForFocusLoss();

  void Update() override;
};
