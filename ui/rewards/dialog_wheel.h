// The lucky wheel: eight prize segments round a turning disc, a pointer at
// the top, two groups of rim lights that blink faster while it turns. A spin
// is paid with a free spin, with `feeSpin` coins, or with a rewarded video;
// the prize is drawn from the table first (by weight), and the disc then eases
// to a stop on exactly that segment. The prize is granted 1 s after the stop
// and announced with the reward notice. While the wheel turns or shows its
// result, every button only answers "wait_for_next_spin". Answers
// ACTION_CLOSE when it closes.
//
//   DialogWheel::Create(nullptr)->Show();   // the home scene's wheel button
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "progress/wheel_prize_table.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"
#include "ui/rewards/wheel_spin.h"

struct UpdateFreeSpinEvent;
struct UpdateCoinEvent;
template <class T>
class HandlerList;

class DialogWheel : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;

  static std::shared_ptr<DialogWheel> Create(DialogCallback callback);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogWheel"; }
};

/// One prize segment of the wheel's template: its icon and amount.
class WheelItem : public BaseBehaviour, public WidgetOwner {
  GAME_BEHAVIOUR(WheelItem, BaseBehaviour)
 public:
  WidgetRef icon{this, "icon"};
  WidgetRef textNum{this, "textNum"};
  /// Icons by RewardKind value.
  std::vector<std::string> sprites;
  WheelItemConfig item;

  static void DescribeFields(eng::FieldList<WheelItem>& f);
  void Display(const WheelItemConfig& prize);
};

/// One light of the rim; `group` 1 or 2 blink in turn.
class WheelLight : public BaseBehaviour {
  GAME_BEHAVIOUR(WheelLight, BaseBehaviour)
 public:
  int group = 1;
  /// 0 off, 1 on.
  std::vector<std::string> lightSprites;

  static void DescribeFields(eng::FieldList<WheelLight>& f);
  void Set(bool on);
};

class DialogWheelView;
using DialogWheelViewBase = BaseDialog<DialogWheel, DialogWheelView>;

class DialogWheelView : public DialogWheelViewBase {
  GAME_BEHAVIOUR(DialogWheelView, DialogWheelViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogWheel"};
  static constexpr const char* kViewName = "DialogWheel";
  /// The prize is granted this long after the stop (s).
  static constexpr float kResultSeconds = 1;

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef btnFreeSpin{this, "btnFreeSpin"};
  WidgetRef btnSpin{this, "btnSpin"};
  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  /// The turning disc.
  WidgetRef wheelCircle{this, "wheelCircle"};
  WidgetRef textFeeSpin{this, "textFeeSpin"};
  WidgetRef textNumFreeSpin{this, "textNumFreeSpin"};
  /// Reference pixels from the disc's centre to a prize's icon.
  float prizeRadius = 300;
  /// Light intervals: normally, and while the wheel turns (s).
  float speed = 1;
  float speedUp = 0.1f;

  std::vector<WheelItem*> wheelItems;
  std::vector<WheelLight*> lights;
  WheelSpin spin;
  bool showResult = false;
  /// The prize the current spin lands on (0-based into the table).
  int targetIndex = -1;

  static void DescribeFields(eng::FieldList<DialogWheelView>& f);
  static void DescribeHandlers(HandlerList<DialogWheelView>& h);

  void Prepare() override;
  void Init() override;
  bool spinning() const { return spin.spinning(); }
  const WheelPrizeTable& table() const { return table_; }

  // --- the buttons (public so menus and tests can press them) -----------------
  void OnFreeSpinClick();
  void OnSpinClick();
  void OnWatchVideoClick();
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override;
  void OnFrame() override;

 private:
  /// False (and the toast) while the wheel turns or shows its result.
  bool Idle();
  void StartSpin();
  void ShowButtons();
  void PlacePrizes();
  void OnUpdateFreeSpin(const UpdateFreeSpinEvent& e);
  eng::Routine GrantResult();
  eng::Routine BlinkLights();

  WheelPrizeTable table_;
  bool unavailable_ = false;
  bool waitingVideo_ = false;
  float lightInterval_ = 1;
};
