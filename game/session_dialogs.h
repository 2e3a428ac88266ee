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
#include <vector>

namespace eng {
class GameObject;
}

// --- the answers -----------------------------------------------------------------
// A dialog answers through the framework's callback with an optional integer,
// and each dialog numbers its own answers from 0: the same number is Restart
// for the pause dialog, a revive for the game over and the level-select map
// for the level complete. So a code is only ever read as the answer of the
// dialog that sent it, through that dialog's enumeration. The numbers are
// fixed: other dialogs and menus compare them.

/// The pause dialog's answers.
enum class PauseAnswer {
  ACTION_RESUME = 0,   ///< play on (also the Back key)
  ACTION_RESTART = 1,  ///< the level again from its start, behind the iris
  ACTION_HOME = 2,     ///< back to the level-select map, behind the iris
};

/// The revive offer's answers.
enum class ReviveAnswer {
  ACTION_CANCEL = 0,           ///< no revive (Cancel, Back, a failed video, the countdown): the game over
  ACTION_REVIVE_COMPLETE = 1,  ///< a heart spent or a video watched: revive at the last milestone
};

/// The game-over dialog's answers.
enum class GameOverAnswer {
  ACTION_RESTART = 0,          ///< the level again from its start, behind the iris
  ACTION_REVIVE_COMPLETE = 1,  ///< a revive video watched in the dialog: revive at the last milestone
  ACTION_BACK = 2,             ///< back to the level-select map, behind the iris (also the Back key)
};

/// The level-complete dialog's answers.
enum class LevelCompleteAnswer {
  ACTION_RESTART = 0,       ///< replay the level, behind the iris
  ACTION_SELECT_LEVEL = 1,  ///< back to the level-select map, behind the iris
  ACTION_NEXT_LEVEL = 2,    ///< the next level, behind the iris
};

/// Which consumable the small shop offers (its panels, in this order).
enum class ShopMiniOption {
  SHOW_POWER_ITEMS = 0,
  SHOW_BULLET_ITEMS = 1,
  SHOW_HEART_ITEMS = 2,
};

/// The integer an answer travels as through the dialog framework.
template <class Answer>
constexpr int AnswerCode(Answer answer) {
  return static_cast<int>(answer);
}

/// What the level-complete dialog shows: the one record the session fills
/// and the dialog's request keeps.
struct LevelCompleteInputs {
  int score = 0;         ///< the level's final score
  int oldHighScore = 0;  ///< the level's high score before this play
  int highScore = 0;     ///< after it
  int numStar = 0;       ///< 0..3
  int collectedCoin = 0; ///< coins collected in the level
};

class SessionDialogs {
 public:
  /// A dialog's answer: the code of one of its answers above, or none.
  using Callback = std::function<void(std::optional<int> code)>;
  virtual ~SessionDialogs() = default;

  // Each returns the dialog's object (the iris closes on it), or nullptr.
  virtual eng::GameObject* ShowPause(Callback callback) = 0;
  /// Opened without its closing effect. `deathX`: where the hero died, world
  /// x in units (the revive videos name it).
  virtual eng::GameObject* ShowRevive(float deathX, Callback callback) = 0;
  virtual eng::GameObject* ShowGameOver(bool isTimeout, float deathX, Callback callback) = 0;
  /// The win dialog: the rating prompt first when one is due, then the
  /// level-complete dialog.
  virtual eng::GameObject* ShowWin(const LevelCompleteInputs& inputs, Callback callback) = 0;
  /// The small shop of one consumable, opened where that consumable ran out;
  /// it answers when it closes. nullptr when it cannot open (there is none
  /// yet): then nothing shows and no answer comes.
  virtual eng::GameObject* ShowShopMini(ShopMiniOption /*option*/, Callback /*callback*/) { return nullptr; }
  /// The level-complete dialog's object while it is open (it may open after
  /// the rating prompt that ShowWin returned), or nullptr.
  virtual eng::GameObject* WinDialogObject() const { return nullptr; }
  /// Closes the pause, game-over and level-complete dialogs if they show.
  virtual void ForceCloseSessionDialogs() = 0;
  /// Any dialog is open (the Back key then belongs to it).
  virtual bool Showing() const = 0;
  /// A rewarded video can be shown now (a revive is then possible).
  virtual bool CanShowRewardedVideo() const = 0;
  /// Plays a rewarded video; exactly one of the two actions runs, later or
  /// at once (without ads: the failure, at once).
  virtual void ShowRewardedVideo(const std::string& /*placement*/, const std::string& /*description*/,
                                 std::function<void()> /*onSuccess*/, std::function<void()> onFailure) {
    if (onFailure) onFailure();
  }
  /// The notice of a reward just earned (`rewardType` as the reward dialog numbers it).
  virtual void ShowGetReward(int /*amount*/, int /*rewardType*/, const std::string& /*text*/) {}
  /// A short notice with the translation of `term`.
  virtual void ToastTerm(const std::string& term) = 0;
  /// Hides the banner ad (the pause dialog's answer does this first).
  virtual void HideBanner() = 0;
  /// The translation of `term` in the running language (the term itself
  /// without translations).
  virtual std::string Term(const std::string& term) const { return term; }
  /// The templates of the dialogs above, so their pictures are made before
  /// one opens.
  virtual std::vector<std::string> DialogTemplates() const { return {}; }

  static inline SessionDialogs* current = nullptr;
};
