// The confirmation dialog: labels from the request (or the default terms)
// and its two answers.
#include "ui/dialogs/dialog_confirm.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"

// Shows a question or notice and reports which answer ended it. Create packs the labels and
// callback into a request, ShowDialog hands it to the view, and Prepare writes it into the
// widgets. Both buttons and Back lead to Answer, which reports the code first and closes
// afterwards.
GAME_DEFINE_BEHAVIOUR(DialogConfirmView)

std::shared_ptr<DialogConfirm> DialogConfirm::Create(std::string content, DialogCallback callback, std::string textOk,
                                                     std::string textCancel) {
  auto request = std::make_shared<DialogConfirm>();
  request->content = std::move(content);
  request->callbackAction = std::move(callback);
  request->textOk = std::move(textOk);
  request->textCancel = std::move(textCancel);
  return request;
}

void DialogConfirm::ShowDialog() { DialogConfirmView::Instance()->ShowDialog(Shared<DialogConfirm>()); }

void DialogConfirmView::DescribeFields(eng::FieldList<DialogConfirmView>& f) {
  DescribeDialogFields(f);
  f.add("textContent", &DialogConfirmView::textContent)
      .add("textOk", &DialogConfirmView::textOk)
      .add("textCancel", &DialogConfirmView::textCancel)
      .add("btnOk", &DialogConfirmView::btnOk)
      .add("btnCancel", &DialogConfirmView::btnCancel);
}

void DialogConfirmView::OnViewCreate() {
  // Prepare overwrites this x with 0 for a notice, so the template's value is kept here. A
  // question shown after a notice gets it back and OK does not stay in the middle.
  if (auto* ok = btnOk.As<eng::UiRect>()) okX_ = ok->anchoredPosition.x;
  WireClick(btnOk, [this] { OnOkClick(); });
  WireClick(btnCancel, [this] { OnCancelClick(); });
}

void DialogConfirmView::Prepare() {
  auto show = [](const WidgetRef& widget, const std::string& text) {
    if (auto* t = widget.As<eng::UiText>()) t->text = ToUpperUtf8(text);
  };
  show(textContent, data->content);
  show(textOk, data->textOk.empty() ? Localization::GetTerm("ok") : data->textOk);
  show(textCancel, data->textCancel.empty() ? Localization::GetTerm("cancel") : data->textCancel);
  btnCancel.SetActive(!data->notifyMode);
  // A notice has one button: in the middle instead of beside Cancel.
  if (auto* ok = btnOk.As<eng::UiRect>()) ok->anchoredPosition.x = data->notifyMode ? 0 : okX_;
}

void DialogConfirmView::Answer(int code) {
  if (closing) return;  // a second click during the close effect
  // The copy keeps the request alive while its callback runs, even if that callback makes the view
  // drop or replace data.
  std::shared_ptr<DialogConfirm> request = data;
  if (request) request->Report(code);
  Close();
}
