// GetReward: the short notice of a reward just earned (the level-complete
// bonus, the daily and home rewards, the wheel, the gift angel): the reward's
// icon, "+" and the amount, and a line of text. It closes itself after 2 s,
// or at once on its close button.
//
//   GetReward::Create(90, GetReward::RewardType::COIN, "You got 90 coins")->Show();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class GetReward : public AbstractDialogData {
 public:
  enum class RewardType { COIN = 0, POWER = 1, BULLET = 2, HEART = 3, FREE_SPIN = 4, LEAF = 5 };

  int num = 0;
  RewardType type = RewardType::COIN;
  std::string content;

  static std::shared_ptr<GetReward> Create(int num, RewardType type, std::string content);

  void ShowDialog() override;
  const char* ClassName() const override { return "GetReward"; }
};

class GetRewardView;
using GetRewardViewBase = BaseDialog<GetReward, GetRewardView>;

class GetRewardView : public GetRewardViewBase {
  GAME_BEHAVIOUR(GetRewardView, GetRewardViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/GetReward"};
  /// Seconds the notice stays once open.
  static constexpr float kShowSeconds = 2;

  WidgetRef icon{this, "icon"};
  WidgetRef textNum{this, "textNum"};
  WidgetRef textContent{this, "textContent"};
  /// One icon picture per reward type, indexed by the type's value.
  std::vector<std::string> sprites;
  WidgetRef btnClose{this, "btnClose"};

  static void DescribeFields(eng::FieldList<GetRewardView>& f);

  void Prepare() override;
  void Init() override;

 protected:
  void OnViewCreate() override;
  /// Back closes the notice like its button (it is the top dialog then).
  void OnBackKey() override { Close(); }

 private:
  eng::Routine CloseLater();
};
