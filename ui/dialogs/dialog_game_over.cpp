// The game-over dialog: request bookkeeping (instance, ForceClose) and the
// view's revive, shop, restart and select-level paths.
#include "ui/dialogs/dialog_game_over.h"

#include "content/remote_app_config.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/widgets/base_button.h"

// Offers a revive, the shop, a restart or the level list after a lost run, and reports the choice
// to the request's callback. Create records the newest request in instance, which lets ForceClose
// end the dialog from outside. On the view, enableButton gates the button handlers: choosing
// revive, restart or select level switches it off so that a second click does nothing, and a
// failed video switches it on again. Revive closes the dialog itself after reporting, whereas
// restart and select level only report.
GAME_DEFINE_BEHAVIOUR(DialogGameOverView)

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogGameOver> DialogGameOver::Create(bool isTimeout, DialogCallback callback) {
  // A new request replaces the previous one here, so ForceClose acts on the latest request only.
  instance = std::make_shared<DialogGameOver>(isTimeout, std::move(callback));
  return instance;
}

void DialogGameOver::ForceClose() {
  if (instance && instance->showing) instance->Close();
}

void DialogGameOver::Close() {
  // With no view awake there is nothing to close, and Instance() is not asked for one.
  if (!DialogGameOverView::IsAwake()) return;
  DialogGameOverView* view = DialogGameOverView::Instance();
  // Cleared on the request the view holds now, and before view->Close(), so the flag is already
  // off when the close runs.
  if (view->data) view->data->ignoreClose = false;
  view->Close();
}

void DialogGameOver::ShowDialog() { DialogGameOverView::Instance()->ShowDialog(Shared<DialogGameOver>()); }

// --- view ---------------------------------------------------------------------------

void DialogGameOverView::DescribeFields(eng::FieldList<DialogGameOverView>& f) {
  DescribeDialogFields(f);
  f.add("btnShop", &DialogGameOverView::btnShop)
      .add("btnRestart", &DialogGameOverView::btnRestart)
      .add("btnSelectLevel", &DialogGameOverView::btnSelectLevel)
      .add("btnRevive", &DialogGameOverView::btnRevive)
      .add("textTitle", &DialogGameOverView::textTitle)
      .add("enableButton", &DialogGameOverView::enableButton);
}

void DialogGameOverView::DescribeHandlers(HandlerList<DialogGameOverView>& h) {
  h.Event(EventConst::UPDATE_REWARD_EVENT, &DialogGameOverView::OnUpdateReward);
}

void DialogGameOverView::OnViewCreate() {
  WireClick(btnRevive, [this] { OnReviveClick(); });
  WireClick(btnShop, [this] { OnShopClick(); });
  WireClick(btnRestart, [this] { OnRestartClick(); });
  WireClick(btnSelectLevel, [this] { OnSelectLevelClick(); });
}

void DialogGameOverView::Prepare() {
  SetButtonsEnabled(true);
  btnRevive.SetActive(true);
  btnShop.SetActive(static_cast<bool>(openShop));
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogGameOverView::Init() {
  if (auto* title = textTitle.As<eng::UiText>())
    title->text = ToUpperUtf8(Localization::GetTerm(data->isTimeout ? "timeout" : "you_died"));
  // With enableCheatInter on, the interstitial comes as the dialog starts; LeavingInterstitial
  // tests the opposite, so the same setting does not also bring one on the way out.
  if (RemoteAppConfig::CONFIG.enableCheatInter) DialogServices::Ads().ShowInterstitial("Inter_DialogGameOver_Cheat");
}

void DialogGameOverView::SetButtonsEnabled(bool enable) {
  // The flag is kept beside the widgets' own state because the click handlers test it and
  // OnUpdateReward reads it to decide whether the revive button may come back on.
  enableButton = enable;
  for (const WidgetRef* button : {&btnRevive, &btnShop, &btnSelectLevel, &btnRestart})
    SetButtonEnabled(*button, enable);
}

void DialogGameOverView::LeavingInterstitial(const char* placement) {
  if (!RemoteAppConfig::CONFIG.enableCheatInter) DialogServices::Ads().ShowInterstitial(placement);
}

void DialogGameOverView::OnReviveClick() {
  if (!IsOpen() || !enableButton) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonRevive");
  // Precedes the video request, since a failure can answer at once and enable the buttons again;
  // disabling them afterwards would undo that and leave the dialog stuck.
  SetButtonsEnabled(false);
  eng::Handle<DialogGameOverView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogGameOverView* view = self.get();
    // A late answer is dropped when the view is gone, shows another request or is already closing,
    // so it cannot report into a dialog that has ended.
    if (!view || view->data != request || view->closing) return;
    if (!watched) {
      view->SetButtonsEnabled(true);
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      return;
    }
    view->SetButtonsEnabled(false);
    DialogRevive::LogVideoReward("ZumoWatchVideoReviveInGameOver", "Level", GameManager::selectedLevel);
    // The lambda holds the request itself, so it outlives whatever the callback does to the view's
    // data.
    request->Report(DialogGameOver::ACTION_REVIVE_COMPLETE);
    view->Close();
  };
  DialogServices::Ads().ShowRewardedVideo("ReviveGameOver", DialogRevive::SelectedLevelReviveDescription(data->deathX),
                                          [answer] { answer(true); }, [answer] { answer(false); });
}

void DialogGameOverView::OnShopClick() {
  if (!IsOpen() || !enableButton) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonShop");
  // Opening the shop reports nothing and leaves the buttons enabled, so the player can still
  // choose when back from it.
  if (openShop) openShop();
  else AppUtils::Log("DialogGameOver: the shop would open here");
}

void DialogGameOverView::OnRestartClick() {
  if (!IsOpen() || !enableButton) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonRestart");
  LeavingInterstitial("Inter_DialogGameOver_Restart");
  // Switched off before the report, so further clicks or Back cannot send a second answer while
  // the dialog is still up.
  SetButtonsEnabled(false);
  if (std::shared_ptr<DialogGameOver> request = data) request->Report(DialogGameOver::ACTION_RESTART);
}

void DialogGameOverView::OnSelectLevelClick() {
  if (!IsOpen() || !enableButton) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonSelectLevel");
  LeavingInterstitial("Inter_DialogGameOver_Home");
  SetButtonsEnabled(false);
  if (std::shared_ptr<DialogGameOver> request = data) request->Report(DialogGameOver::ACTION_BACK);
}

// Back counts as a full select-level click, with its log entry, interstitial and ACTION_BACK, and
// is ignored while the buttons are off.
void DialogGameOverView::OnBackKey() { OnSelectLevelClick(); }

void DialogGameOverView::OnUpdateReward(const UpdateRewardEvent& e) {
  if (e.type != UpdateRewardEvent::TYPE_LOADED) return;
  // Passes the flag instead of true: if a video loads while a revive is pending, enableButton is
  // false and the button stays off.
  SetButtonEnabled(btnRevive, enableButton);
}
