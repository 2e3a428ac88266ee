// The revive offer: shown by the session a moment after a death when a revive
// is allowed. With a heart the player spends it; with none the offer is one
// rewarded video. A countdown (the remote timeCountDownRevive, seconds) runs
// meanwhile; Cancel wakes up 3 s in, while the Back key cancels at any time.
// The dialog always closes itself after reporting exactly one ReviveAnswer:
// ACTION_REVIVE_COMPLETE (a heart spent or a video watched) or ACTION_CANCEL
// (Cancel, Back, a failed video, the countdown's end).
//
//   DialogRevive::Create([&](std::optional<int> code) { ... })->IgnoreEffectClose().Show();
//
// Also here: the ad descriptions and video analytics shared with the heart
// offer and the game-over dialog.
#pragma once

#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "foundation/constant.h"
#include "game/session_dialogs.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateRewardEvent;
struct UpdateBuyEvent;
template <class T>
class HandlerList;

class DialogRevive : public AbstractDialogData {
 public:
  using Answer = ReviveAnswer;
  using enum ReviveAnswer;

  /// Where the hero died, world x in units: the video's description names it.
  float deathX = 0;

  explicit DialogRevive(DialogCallback callback) { callbackAction = std::move(callback); }
  static std::shared_ptr<DialogRevive> Create(DialogCallback callback);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogRevive"; }

  // --- ad descriptions and video analytics of the in-level dialogs ------------
  /// "Level_12" in normal mode, "Challenge_12" otherwise.
  static std::string LevelDescription(Constant::Mode mode, int level);
  /// The level description, ",Pos_" and the whole x where the player died
  /// ("Level_12,Pos_87").
  static std::string ReviveDescription(Constant::Mode mode, int level, float deathX);
  /// ReviveDescription of the selected level and mode, for a death at `deathX`.
  static std::string SelectedLevelReviveDescription(float deathX);
  /// A rewarded video paid out: the analytics event `baseName` with the mode
  /// prefix ("C_" in challenge mode) and its one parameter (`param` = `value`),
  /// then "TotalWatchVideoReward".
  static void LogVideoReward(const char* baseName, const char* param, int value);
};

class DialogReviveView;
using DialogReviveViewBase = BaseDialog<DialogRevive, DialogReviveView>;

class DialogReviveView : public DialogReviveViewBase {
  GAME_BEHAVIOUR(DialogReviveView, DialogReviveViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogRevive"};
  static constexpr const char* kViewName = "DialogRevive";
  /// Cancel stays disabled this long after the dialog has opened (s).
  static constexpr float kCancelDelaySeconds = 3;

  WidgetRef btnRevive{this, "btnRevive"};  ///< spends a heart
  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef btnCancel{this, "btnCancel"};
  WidgetRef textNumHeart{this, "textNumHeart"};
  /// The TimeCountDown of the offer.
  WidgetRef timeCountDown{this, "timeCountDown"};
  /// The countdown's frame, hidden once a heart or a video is being used.
  WidgetRef viewTimer{this, "viewTimer"};

  static void DescribeFields(eng::FieldList<DialogReviveView>& f);
  static void DescribeHandlers(HandlerList<DialogReviveView>& h);

  void Prepare() override;
  void Init() override;

  // --- the buttons (public so menus and tests can press them by name) ---------
  void OnUseHeartClick();
  void OnWatchVideoClick();
  void OnCancelClick();

 protected:
  void OnViewCreate() override;
  /// Back cancels even while the Cancel button is still disabled.
  void OnBackKey() override { OnCancelClick(); }
  const WidgetRef* DefaultFocus() const override { return &btnRevive; }
  void OnFrame() override;

 private:
  void OnUpdateReward(const UpdateRewardEvent& e);
  void OnUpdateBuy(const UpdateBuyEvent& e);
  void ShowHearts();
  void StopCountDown();
  /// Reports `answer` once per opening, then closes.
  void Finish(DialogRevive::Answer answer);
  /// Asked by the heart offer's answer: spend a heart now if one is there.
  void TryHeartAgain(const std::shared_ptr<DialogRevive>& request);
  eng::Routine EnableCancelAfter(float seconds);

  eng::RoutineId enableCancel_;
  bool reported_ = false;
  /// A rewarded video was asked for and has not answered yet.
  bool waitingVideo_ = false;
};
