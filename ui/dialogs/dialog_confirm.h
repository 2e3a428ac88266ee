// The confirmation dialog: a question (or, in notify mode, a notice) with OK
// and Cancel. It answers ACTION_OK or ACTION_CANCEL and closes; Back answers
// ACTION_CANCEL, in notify mode too, where the Cancel button is hidden. The
// home scene asks its quit question and shows the update notice with it.
//
//   DialogConfirm::Create(Localization::GetTerm("quit_question"), cb)->Show();
//   DialogConfirm::Create(text, cb)->SetNotifyMode(true).Show();
#pragma once

#include <memory>
#include <string>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogConfirm : public AbstractDialogData {
 public:
  static constexpr int ACTION_OK = 0;
  static constexpr int ACTION_CANCEL = 1;

  std::string content;
  /// The OK label; "" shows the term "ok".
  std::string textOk;
  /// The Cancel label; "" shows the term "cancel".
  std::string textCancel;
  /// A notice: no Cancel button.
  bool notifyMode = false;

  static std::shared_ptr<DialogConfirm> Create(std::string content, DialogCallback callback, std::string textOk = "",
                                               std::string textCancel = "");
  DialogConfirm& SetNotifyMode(bool on) {
    notifyMode = on;
    return *this;
  }

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogConfirm"; }
};

class DialogConfirmView;
using DialogConfirmViewBase = BaseDialog<DialogConfirm, DialogConfirmView>;

class DialogConfirmView : public DialogConfirmViewBase {
  GAME_BEHAVIOUR(DialogConfirmView, DialogConfirmViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogConfirm"};

  WidgetRef textContent{this, "textContent"};
  WidgetRef textOk{this, "textOk"};
  WidgetRef textCancel{this, "textCancel"};
  WidgetRef btnOk{this, "btnOk"};
  WidgetRef btnCancel{this, "btnCancel"};

  static void DescribeFields(eng::FieldList<DialogConfirmView>& f);

  void Prepare() override;
  void OnOkClick() { Answer(DialogConfirm::ACTION_OK); }
  void OnCancelClick() { Answer(DialogConfirm::ACTION_CANCEL); }

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCancelClick(); }

 private:
  void Answer(int code);
  /// Where the template puts OK beside Cancel (reference pixels).
  float okX_ = 0;
};
