// The daily reward calendar: seven day cards, today's highlighted, one reward
// a UTC day. Collect (or a click on a card, or closing the dialog) takes
// today's reward once; the video button takes it three times over when the
// video plays to its end. Collect wakes up 3 s after opening. Answers
// ACTION_CLOSE when it closes.
//
//   DialogDailyReward::Create(nullptr)->Show();     // the home scene's button
//   if (DialogDailyReward::IsDue()) ...             // the badge and the opening offer
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "progress/reward_grant.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogDailyReward : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 1;

  static std::shared_ptr<DialogDailyReward> Create(DialogCallback callback);
  /// Today's reward has not been collected.
  static bool IsDue();

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogDailyReward"; }
};

/// One day of the calendar, placed in the dialog's template.
class DailyRewardItem : public BaseBehaviour, public WidgetOwner {
  GAME_BEHAVIOUR(DailyRewardItem, BaseBehaviour)
 public:
  /// 0 Sunday ... 6 Saturday.
  int dayOfWeek = 0;
  int numReward = 0;
  /// A RewardKind value.
  int rewardType = 0;  ///< the record's `type` (a component's "type" names its class in a template)
  WidgetRef icon{this, "icon"};
  WidgetRef imgBg{this, "imgBg"};
  WidgetRef tick{this, "tick"};
  WidgetRef btnClick{this, "btnClick", WidgetRef::kOptional};
  WidgetRef textNum{this, "textNum"};
  WidgetRef textday{this, "textday"};
  /// 0 normal, 1 today.
  std::vector<std::string> spriteBgs;
  /// By RewardKind value.
  std::vector<std::string> spriteIcons;
  /// Run by the card's click.
  std::function<void()> clickAction;

  static void DescribeFields(eng::FieldList<DailyRewardItem>& f);
  /// The card's creation work, once its template is whole: widgets, the
  /// day's short name, the amount and the icon, the click.
  void Setup();
  /// Background for today or not, tick when collected.
  void Show(bool today, bool collected);
  RewardKind kind() const;
};

class DialogDailyRewardView;
using DialogDailyRewardViewBase = BaseDialog<DialogDailyReward, DialogDailyRewardView>;

class DialogDailyRewardView : public DialogDailyRewardViewBase {
  GAME_BEHAVIOUR(DialogDailyRewardView, DialogDailyRewardViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogDailyReward"};
  static constexpr const char* kViewName = "DialogDailyReward";
  /// Collect stays disabled this long after opening (s).
  static constexpr float kCollectDelaySeconds = 3;
  /// A collect closes the dialog this much later (s).
  static constexpr float kCloseDelaySeconds = 1;

  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef btnCollect{this, "btnCollect"};
  WidgetRef btnClose{this, "btnClose"};
  WidgetRef date{this, "date", WidgetRef::kOptional};
  /// The cards, found under the view at its creation.
  std::vector<DailyRewardItem*> items;
  DailyRewardItem* activeRewardItem = nullptr;

  static void DescribeFields(eng::FieldList<DialogDailyRewardView>& f);

  void Prepare() override;

  // --- the buttons (public so menus and tests can press them) -----------------
  void OnCollectClick();
  void OnWatchVideoClick();
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCloseClick(); }

 private:
  /// Grants today's reward `ratio` times over, once a day.
  void Collect(int ratio);
  void SetButtonsEnabled(bool enable);
  eng::Routine EnableCollectAfter(float seconds);
  eng::Routine CloseAfter(float seconds);

  eng::RoutineId enableCollect_;
  bool waitingVideo_ = false;
};
