// The level-complete dialog: shown by the session after a won level. It
// counts the score up, fills the level's stars one by one, shows the coins
// collected with a bonus of three times that amount that a rewarded video
// pays out (once per dialog), shows the player's star rank when the server
// is there, and answers through its callback with a LevelCompleteAnswer
// (ACTION_RESTART, ACTION_SELECT_LEVEL or ACTION_NEXT_LEVEL). It never closes itself: the
// session closes it with ForceClose at the end of its closing transition.
//
// With the remote setting timeCountDownDialogWin > 0 and a video ready, only
// the video button is usable until that countdown ends (Back skips it).
//
//   DialogLevelComplete::Create({score, oldHigh, high, stars, coins}, callback)->Show();
//   DialogLevelComplete::ForceClose();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "game/session_dialogs.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateRewardEvent;
template <class T>
class HandlerList;

class DialogLevelComplete : public AbstractDialogData {
 public:
  using Answer = LevelCompleteAnswer;
  using enum LevelCompleteAnswer;

  /// What the dialog shows, as the session filled it in.
  LevelCompleteInputs inputs;

  /// The last request created.
  static inline std::shared_ptr<DialogLevelComplete> instance;

  DialogLevelComplete(const LevelCompleteInputs& in, DialogCallback callback);
  /// A new request, remembered in `instance`.
  static std::shared_ptr<DialogLevelComplete> Create(const LevelCompleteInputs& in, DialogCallback callback);
  /// Closes the view of `instance` when that request is showing.
  static void ForceClose();
  /// Clears ignoreClose on the request the view holds, then closes the view.
  void Close();

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogLevelComplete"; }
};

/// Where the dialog learns the player's star rank. The realtime server is
/// built later; the default is "not connected", so the rank panel is hidden.
class ILevelCompleteRank {
 public:
  virtual ~ILevelCompleteRank() = default;
  /// The realtime server is connected.
  virtual bool Connected() = 0;
  /// The rank of the last rank reply the progress store keeps, if any.
  virtual std::optional<int> LastRank() = 0;
  /// Sends a rank request for the player; the reply comes to OnRankReply.
  virtual void RequestRank(const std::string& playerId) = 0;
};

class DialogLevelCompleteView;
using DialogLevelCompleteViewBase = BaseDialog<DialogLevelComplete, DialogLevelCompleteView>;

class DialogLevelCompleteView : public DialogLevelCompleteViewBase {
  GAME_BEHAVIOUR(DialogLevelCompleteView, DialogLevelCompleteViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogLevelComplete"};
  /// The name the server's view and click log events carry.
  static constexpr const char* kViewName = "DialogWin";
  static constexpr const char* kVideoPlacement = "BonusDialogLevelComplete";
  /// The bonus video pays this many times the coins collected.
  static constexpr int kBonusFactor = 3;
  /// Score added per step of the count-up, and the wait between steps (s).
  static constexpr int kScoreStep = 59;
  static constexpr float kScoreStepSeconds = 0.01f;
  /// The pulse of a raised high score or a new rank: grow, then settle (s).
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseGrowSeconds = 0.3f;
  static constexpr float kPulseSettleSeconds = 0.1f;
  /// A successful rank reply shows after this wait (s).
  static constexpr float kRankRevealDelay = 1;
  /// The toast of a failed bonus video stays this long (s).
  static constexpr float kFailToastSeconds = 2;

  WidgetRef btnRate{this, "btnRate"};
  WidgetRef btnLeaderboard{this, "btnLeaderboard"};
  WidgetRef btnShop{this, "btnShop"};
  WidgetRef btnRestart{this, "btnRestart"};
  WidgetRef btnSelectLevel{this, "btnSelectLevel"};
  WidgetRef btnNextLevel{this, "btnNextLevel"};
  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef textScore{this, "textScore"};
  WidgetRef textHighScore{this, "textHighScore"};
  WidgetRef textCoin{this, "textCoin"};
  WidgetRef textCoinBonus{this, "textCoinBonus"};
  WidgetRef textRankStar{this, "textRankStar"};
  WidgetRef viewRankStar{this, "viewRankStar"};
  /// The object with the View3Star.
  WidgetRef view3Star{this, "view3Star"};
  /// The object with the TimeCountDown, and the panel around it.
  WidgetRef timeCountDown{this, "timeCountDown"};
  WidgetRef viewCountDown{this, "viewCountDown"};
  /// Coins the bonus video pays (kBonusFactor x collected).
  int bonusCoin = 0;
  /// The bonus was paid in this dialog.
  bool watchedVideo = false;
  /// The common enable state of the buttons.
  bool enableButton = true;
  /// The score shown so far by the count-up.
  int runScore = 0;

  /// Opens the shop on its skills page. The shop dialog is built later;
  /// while this is empty the shop button is hidden.
  static inline std::function<void()> openShop;

  static void SetRankSource(std::shared_ptr<ILevelCompleteRank> source);
  static ILevelCompleteRank& RankSource();

  static void DescribeFields(eng::FieldList<DialogLevelCompleteView>& f);
  static void DescribeHandlers(HandlerList<DialogLevelCompleteView>& h);

  void Prepare() override;
  void Init() override;

  /// Enables or disables every button together; the video button only while
  /// the bonus is still to be claimed.
  void EnableAllButtons(bool enable);
  /// The win countdown runs (only the video button is usable).
  bool CountingDown() const;
  /// A rank reply from the server: on success the new rank shows after a
  /// short wait and a pulse; a failed reply leaves the rank as shown.
  void OnRankReply(bool success, int rank);

  // --- the buttons (public so menus and tests can press them by name) ---------
  void OnWatchVideoClick();
  void OnRateClick();
  void OnLeaderboardClick();
  void OnShopClick();
  void OnRestartClick();
  void OnSelectLevelClick();
  void OnNextLevelClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override;
  const WidgetRef* DefaultFocus() const override { return &btnNextLevel; }

 private:
  void OnUpdateReward(const UpdateRewardEvent& e);
  void StopCountDown();
  /// Ends the win countdown: every button usable, countdown hidden.
  void EndCountDown();
  void LeavingChoice(const char* buttonName, const char* placement, DialogLevelComplete::Answer answer);
  void OnBonusVideoSuccess();
  void OnBonusVideoFailure();
  /// Scales a text to kPulseScale and back, then runs `then`.
  void PulseText(const WidgetRef& text, eng::Ease ease, std::function<void()> then);
  eng::Routine ScoreCountUp();
  eng::Routine RevealRank(int rank);

  eng::Sequence highScorePulse_, rankPulse_;
};
