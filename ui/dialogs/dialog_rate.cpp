// The rating prompt: the two star buttons, the thanks and Cancel.
#include "ui/dialogs/dialog_rate.h"

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"

// Takes the prompt from a click to its one answer. A star click logs itself and calls Rated, which
// sets thanking_, stores the stars and starts ThankYou; that routine ends by reporting ACTION_RATE
// and closing. While thanking_ is set, further clicks and Back do nothing, and Prepare clears it
// for the next opening.
GAME_DEFINE_BEHAVIOUR(DialogRateView)

std::shared_ptr<DialogRate> DialogRate::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogRate>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogRate::ShowDialog() { DialogRateView::Instance()->ShowDialog(Shared<DialogRate>()); }

void DialogRateView::DescribeFields(eng::FieldList<DialogRateView>& f) {
  DescribeDialogFields(f);
  f.add("btn5Star", &DialogRateView::btn5Star)
      .add("btn4Star", &DialogRateView::btn4Star)
      .add("btnCancel", &DialogRateView::btnCancel);
}

void DialogRateView::OnViewCreate() {
  WireClick(btn5Star, [this] { On5StarClick(); });
  WireClick(btn4Star, [this] { On4StarClick(); });
  WireClick(btnCancel, [this] { OnCancelClick(); });
}

void DialogRateView::Prepare() {
  thanking_ = false;
  SetButtonEnabled(btn5Star, true);
  SetButtonEnabled(btn4Star, true);
  SetButtonEnabled(btnCancel, true);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogRateView::Rated(int stars) {
  if (thanking_) return;
  // Set before anything else, so a second star click cannot store another rating or start a second
  // ThankYou.
  thanking_ = true;
  AppUtils::Rate(stars);
  SetButtonEnabled(btn5Star, false);
  SetButtonEnabled(btn4Star, false);
  SetButtonEnabled(btnCancel, false);
  StartRoutine(ThankYou());
}

void DialogRateView::On5StarClick() {
  if (thanking_) return;
  DialogServices::ServerLog().LogClick(kViewName, "Button5Star");
  Rated(5);
  DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
  DialogServices::Analytics().LogEvent("RateClick5Star");
}

void DialogRateView::On4StarClick() {
  if (thanking_) return;
  DialogServices::ServerLog().LogClick(kViewName, "Button4Star");
  Rated(4);
  DialogServices::Analytics().LogEvent("RateClick1To4Star");
}

// The toast comes up 1 s after the click and stays 1.5 s, so the caller gets its answer 2.5 s
// after the rating was stored.
eng::Routine DialogRateView::ThankYou() {
  co_await eng::WaitSecondsRealtime(kBeforeThanks);
  Toast::Create(Localization::GetTerm("thank_for_rating"))->Show();
  co_await eng::WaitSecondsRealtime(kThanksSeconds);
  Toast::Close();
  // The local pointer keeps the request alive while its callback runs, even if the callback makes
  // the view drop or replace data.
  std::shared_ptr<DialogRate> request = data;
  if (request) request->Report(DialogRate::ACTION_RATE);
  Close();
}

void DialogRateView::OnBackKey() {
  if (!thanking_) OnCancelClick();
}

void DialogRateView::OnCancelClick() {
  if (closing || thanking_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  std::shared_ptr<DialogRate> request = data;
  if (request) request->Report(DialogRate::ACTION_CANCEL);
  Close();
}
