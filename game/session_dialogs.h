// SessionDialogs: how the level session opens the dialogs that interrupt or
// end an attempt, and learns what the player chose. The dialogs live above
// the session (they read the profile, the ads and the server), so the dialog
// library installs its implementation as `current` when its types are
// registered; without one (tools, some tests) the session only logs where a
// dialog would open.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {
class GameObject;
}

/// What the level-complete dialog shows.
struct LevelCompleteInputs {
  int score = 0;
  int oldHighScore = 0;  ///< the level's high score before this play
  int highScore = 0;     ///< after it
  int numStar = 0;       ///< 0..3
  int collectedCoin = 0;
};

class SessionDialogs {
 public:
  /// A dialog's answer: one of its action codes, or none.
  using Callback = std::function<void(std::optional<int> code)>;
  virtual ~SessionDialogs() = default;

  // Each returns the dialog's object (the iris closes on it), or nullptr.
  virtual eng::GameObject* ShowPause(Callback callback) = 0;
  /// Opened without its closing effect.
  virtual eng::GameObject* ShowRevive(Callback callback) = 0;
  virtual eng::GameObject* ShowGameOver(bool isTimeout, Callback callback) = 0;
  /// The win dialog: the rating prompt first when one is due, then the
  /// level-complete dialog.
  virtual eng::GameObject* ShowWin(const LevelCompleteInputs& inputs, Callback callback) = 0;
  /// Closes the pause, game-over and level-complete dialogs if they show.
  virtual void ForceCloseSessionDialogs() = 0;
  /// Any dialog is open (the Back key then belongs to it).
  virtual bool Showing() const = 0;
  /// A rewarded video can be shown now (a revive is then possible).
  virtual bool CanShowRewardedVideo() const = 0;
  /// A short notice with the translation of `term`.
  virtual void ToastTerm(const std::string& term) = 0;
  /// Hides the banner ad (the pause dialog's answer does this first).
  virtual void HideBanner() = 0;
  /// The translation of `term` in the running language (the term itself
  /// without translations).
  virtual std::string Term(const std::string& term) const { return term; }

  static inline SessionDialogs* current = nullptr;
};
