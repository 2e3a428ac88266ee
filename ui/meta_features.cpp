// The meta game's doors.
#include "ui/meta_features.h"

#include "progress/game_manager.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/rewards/dialog_daily_reward.h"
#include "ui/rewards/dialog_home_reward.h"
#include "ui/rewards/dialog_wheel.h"
#include "ui/shop/dialog_character_reward.h"

void meta_features::OpenShop(DialogShop::ViewSelected tab, DialogCallback callback) {
  // The tab is set on the request before Show(), so the dialog has it when it opens.
  DialogShop::Create(std::move(callback))->SetViewSelected(tab).Show();
}

void meta_features::OpenShopMini(DialogShopMini::ShowOption option, DialogCallback callback) {
  DialogShopMini::Create(option, std::move(callback))->Show();
}

void meta_features::OpenWheel(DialogCallback callback) { DialogWheel::Create(std::move(callback))->Show(); }

void meta_features::OpenDailyReward(DialogCallback callback) {
  DialogDailyReward::Create(std::move(callback))->Show();
}

bool meta_features::OpenHomeReward(DialogCallback callback) {
  // Checked before anything is created. On false the callback is dropped without being called, so
  // the caller has to carry on by itself.
  if (!DialogServices::Ads().CanShowRewardedVideo()) return false;
  DialogHomeReward::Create(std::move(callback))->Show();
  return true;
}

bool meta_features::OfferCharacterAfter(int level, DialogCallback callback) {
  // A null offer means no dialog and no callback, as with the home reward; otherwise the offer
  // moves into the dialog.
  auto character = DialogCharacterReward::OfferAfter(level);
  if (!character) return false;
  DialogCharacterReward::Create(std::move(character), std::move(callback))->Show();
  return true;
}

// The doors are static hooks on the view classes, so one call serves every later instance, and a
// second call just replaces them with the same functions.
void meta_features::InstallShopDoors() {
  DialogGamePauseView::openShop = [] { OpenShop(); };
  DialogLevelCompleteView::openShop = [] { OpenShop(); };
  DialogGameOverView::openShop = [] { OpenShop(DialogShop::SKILL_SELECTED); };
  // The heart offer's callback travels on as the small shop's own dialog callback, so the offer
  // hears the shop's answer directly.
  DialogConfirmBuyHeartView::openHeartShop = [](DialogCallback onShopClosed) {
    OpenShopMini(DialogShopMini::SHOW_HEART_ITEMS, std::move(onShopClosed));
  };
}

bool meta_features::DailyRewardDue() { return DialogDailyReward::IsDue(); }

bool meta_features::HasFreeSpin() { return GameManager::me.HasFreeSpin(); }
