// The rating prompt, shown after a won level when the rule allows (normal
// mode, from level minLevelToRate on, never once rated, at most every
// timeBetweenShowRateSecond). Five stars store the rating and open the store
// page; one to four store it with 4. Either thanks the player, then answers
// ACTION_RATE and closes; Cancel and Back answer ACTION_CANCEL.
//
//   if (AppUtils::NeedShowRate()) DialogRate::Create(cb)->IgnoreEffectOpen().Show();
#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogRate : public AbstractDialogData {
 public:
  static constexpr int ACTION_RATE = 0;
  static constexpr int ACTION_CANCEL = 1;

  static std::shared_ptr<DialogRate> Create(DialogCallback callback);
  void ShowDialog() override;
  const char* ClassName() const override { return "DialogRate"; }
};

class DialogRateView;
using DialogRateViewBase = BaseDialog<DialogRate, DialogRateView>;

class DialogRateView : public DialogRateViewBase {
  GAME_BEHAVIOUR(DialogRateView, DialogRateViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogRate"};
  static constexpr const char* kViewName = "DialogRate";
  /// The thanks: before the toast, and with it on screen (s).
  static constexpr float kBeforeThanks = 1;
  static constexpr float kThanksSeconds = 1.5f;

  WidgetRef btn5Star{this, "btn5Star"};
  WidgetRef btn4Star{this, "btn4Star"};
  WidgetRef btnCancel{this, "btnCancel"};

  static void DescribeFields(eng::FieldList<DialogRateView>& f);

  void Prepare() override;
  void On5StarClick();
  void On4StarClick();
  void OnCancelClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override;

 private:
  void Rated(int stars);
  eng::Routine ThankYou();
  bool thanking_ = false;
};
