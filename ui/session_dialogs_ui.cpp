// SessionDialogsUi: each session request becomes a dialog request shown
// through the framework; the view's object is handed back for the iris.
#include "ui/session_dialogs_ui.h"

#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/dialog_view_common.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/dialog_rate.h"
#include "foundation/app_utils.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/dialogs/get_reward.h"
#include "ui/shop/dialog_shop_mini.h"
#include "ui/shop/shop_item.h"

namespace {

// Turns the level session's requests into dialogs, and passes its advert, toast and text calls on
// to the shared services. Each Show method fills a request with the session's callback, shows it,
// and only then asks ViewObject for the view's game object. The lookup tests IsAwake before
// Instance, so it gives null for a view that is not awake. Install makes one static object the
// session's current SessionDialogs.
template <class View>
eng::GameObject* ViewObject() {
  return View::IsAwake() ? &View::Instance()->gameObject() : nullptr;
}

}  // namespace

eng::GameObject* SessionDialogsUi::ShowPause(Callback callback) {
  DialogGamePause::Create(std::move(callback))->Show();
  return ViewObject<DialogGamePauseView>();
}

eng::GameObject* SessionDialogsUi::ShowRevive(float deathX, Callback callback) {
  auto request = DialogRevive::Create(std::move(callback));
  // Set before Show, because the view may already be prepared from the request during that call.
  request->deathX = deathX;
  request->IgnoreEffectClose().Show();
  return ViewObject<DialogReviveView>();
}

eng::GameObject* SessionDialogsUi::ShowGameOver(bool isTimeout, float deathX, Callback callback) {
  auto request = DialogGameOver::Create(isTimeout, std::move(callback));
  request->deathX = deathX;
  request->Show();
  return ViewObject<DialogGameOverView>();
}

// Returns the object of the dialog that opens first: the level-complete view, or the rating view
// when a prompt is due. After a prompt, the level-complete object can be had from WinDialogObject
// once that view is awake.
eng::GameObject* SessionDialogsUi::ShowWin(const LevelCompleteInputs& in, Callback callback) {
  if (!AppUtils::NeedShowRate()) {
    DialogLevelComplete::Create(in, std::move(callback))->Show();
    return ViewObject<DialogLevelCompleteView>();
  }
  // The rating prompt first; whatever it answers, the level-complete dialog
  // after it, kept open until the session itself closes it.
  auto rate = DialogRate::Create([in, callback = std::move(callback)](std::optional<int>) {
    // The inputs were captured by value, since the prompt may answer after ShowWin has returned
    // and the caller's reference has ended. The callback is copied, not moved, because the
    // captures of a non-mutable lambda are const.
    auto complete = DialogLevelComplete::Create(in, callback);
    complete->IgnoreClose();
    complete->Show();
  });
  rate->IgnoreEffectOpen().IgnoreEffectClose();
  rate->Show();
  return ViewObject<DialogRateView>();
}

eng::GameObject* SessionDialogsUi::ShowShopMini(ShopMiniOption option, Callback callback) {
  // The cast below carries a number between two separate enums, so the build stops if their bullet
  // or heart values drift apart.
  static_assert(static_cast<int>(ShopMiniOption::SHOW_BULLET_ITEMS) == DialogShopMini::SHOW_BULLET_ITEMS &&
                static_cast<int>(ShopMiniOption::SHOW_HEART_ITEMS) == DialogShopMini::SHOW_HEART_ITEMS);
  DialogShopMini::Create(static_cast<DialogShopMini::ShowOption>(option), std::move(callback))->Show();
  return ViewObject<DialogShopMiniView>();
}

eng::GameObject* SessionDialogsUi::WinDialogObject() const { return ViewObject<DialogLevelCompleteView>(); }

void SessionDialogsUi::ForceCloseSessionDialogs() {
  DialogLevelComplete::ForceClose();
  DialogGamePause::ForceClose();
  DialogGameOver::ForceClose();
}

// Either sign is enough: the manager's flag, or a view that is still open.
bool SessionDialogsUi::Showing() const { return DialogManager::showingDialog || DialogViewCommon::AnyOpenView(); }

bool SessionDialogsUi::CanShowRewardedVideo() const { return DialogServices::Ads().CanShowRewardedVideo(); }

void SessionDialogsUi::ShowRewardedVideo(const std::string& placement, const std::string& description,
                                         std::function<void()> onSuccess, std::function<void()> onFailure) {
  DialogServices::Ads().ShowRewardedVideo(placement, description, std::move(onSuccess), std::move(onFailure));
}

// The plain int must already be a GetReward::RewardType value; the cast does not check it.
void SessionDialogsUi::ShowGetReward(int amount, int rewardType, const std::string& text) {
  GetReward::Create(amount, static_cast<GetReward::RewardType>(rewardType), text)->Show();
}

void SessionDialogsUi::HideBanner() { DialogServices::Ads().HideBanner(); }

void SessionDialogsUi::ToastTerm(const std::string& term) { Toast::Create(Localization::GetTerm(term))->Show(); }

std::string SessionDialogsUi::Term(const std::string& term) const { return Localization::GetTerm(term); }

std::vector<std::string> SessionDialogsUi::DialogTemplates() const {
  // GetReward follows a rewarded video of the revive or level-complete dialog;
  // the small shop opens from the HUD's item buttons in the middle of play.
  return {DialogGamePauseView::kTemplate.name, DialogReviveView::kTemplate.name, DialogGameOverView::kTemplate.name,
          DialogLevelCompleteView::kTemplate.name, GetRewardView::kTemplate.name, ToastView::kTemplate.name,
          DialogShopMiniView::kTemplate.name, ShopItem::kTemplate};
}

// The function-local static is made on the first call and lives until the program exits, so the
// raw pointer in current stays valid.
void SessionDialogsUi::Install() {
  static SessionDialogsUi dialogs;
  SessionDialogs::current = &dialogs;
}
