// The home reward offer: one of three cards (coins, power items, bullets)
// picked at random, given for one rewarded video. A video that fails or is
// cancelled gives nothing and the offer stays. Answers ACTION_CLAIM or
// ACTION_CANCEL.
//
//   DialogHomeReward::Create(cb)->Show();   // the home scene, when a video is ready
#pragma once

#include <memory>
#include <vector>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogHomeReward : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLAIM = 0;
  static constexpr int ACTION_CANCEL = 1;

  static std::shared_ptr<DialogHomeReward> Create(DialogCallback callback);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogHomeReward"; }
};

/// One offer card of the template.
class HomeRewardItem : public BaseBehaviour {
  GAME_BEHAVIOUR(HomeRewardItem, BaseBehaviour)
 public:
  enum HomeRewardType { COIN = 0, POWER = 1, BULLET = 2 };
  int rewardType = COIN;  ///< the record's `type` (a component's "type" names its class in a template)
  int numReward = 0;

  static void DescribeFields(eng::FieldList<HomeRewardItem>& f);
};

class DialogHomeRewardView;
using DialogHomeRewardViewBase = BaseDialog<DialogHomeReward, DialogHomeRewardView>;

class DialogHomeRewardView : public DialogHomeRewardViewBase {
  GAME_BEHAVIOUR(DialogHomeRewardView, DialogHomeRewardViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogHomeReward"};
  static constexpr const char* kViewName = "DialogHomeReward";

  WidgetRef btnClaim{this, "btnClaim"};
  WidgetRef btnNoThanks{this, "btnNoThanks"};
  std::vector<HomeRewardItem*> items;
  HomeRewardItem* selectedItem = nullptr;

  static void DescribeFields(eng::FieldList<DialogHomeRewardView>& f);

  void Prepare() override;
  void OnClaimClick();
  void OnNoThanksClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnNoThanksClick(); }

 private:
  bool waitingVideo_ = false;
};
