// The character offer after a won normal-mode level: the character's
// picture, Get (one rewarded video owns and equips it) and Cancel, which
// wakes up 2 s after opening; the Back key cancels at any time. A view with
// no picture for the character answers ACTION_GET at once. Answers
// ACTION_GET or ACTION_CANCEL.
//
//   if (auto c = DialogCharacterReward::OfferAfter(level)) DialogCharacterReward::Create(c, cb)->Show();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "progress/product_info.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogCharacterReward : public AbstractDialogData {
 public:
  static constexpr int ACTION_GET = 0;
  static constexpr int ACTION_CANCEL = 1;

  std::shared_ptr<CharacterInfo> characterInfo;

  static std::shared_ptr<DialogCharacterReward> Create(std::shared_ptr<CharacterInfo> character, DialogCallback callback);
  /// The character to offer after winning `level`: only with the remote switch
  /// enableCharacterReward on, a video ready, in normal mode; none otherwise.
  static std::shared_ptr<CharacterInfo> OfferAfter(int level);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogCharacterReward"; }
};

class DialogCharacterRewardView;
using DialogCharacterRewardViewBase = BaseDialog<DialogCharacterReward, DialogCharacterRewardView>;

class DialogCharacterRewardView : public DialogCharacterRewardViewBase {
  GAME_BEHAVIOUR(DialogCharacterRewardView, DialogCharacterRewardViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogCharacterReward"};
  static constexpr const char* kViewName = "DialogCharacterReward";
  static constexpr float kCancelDelaySeconds = 2;
  static constexpr float kEffectSeconds = 3;

  WidgetRef btnGet{this, "btnGet"};
  WidgetRef btnCancel{this, "btnCancel"};
  WidgetRef effect{this, "effect", WidgetRef::kOptional};
  WidgetRef textName{this, "textName", WidgetRef::kOptional};
  /// Character pictures by character id, each a widget path from the view
  /// ("" where the view has none).
  std::vector<std::string> pictures;

  static void DescribeFields(eng::FieldList<DialogCharacterRewardView>& f);

  void Prepare() override;
  void Init() override;
  void OnGetClick();
  void OnCancelClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCancelClick(); }

 private:
  void Finish(int code);
  eng::Routine ShowCancelAfter(float seconds);
  eng::Routine FinishAfterEffect();

  eng::RoutineId showCancel_;
  std::vector<eng::ObjectHandle> pictureObjects_;
  bool busy_ = false;
};
