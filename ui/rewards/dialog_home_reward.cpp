// The home reward offer: the random card and its claim by video.
#include "ui/rewards/dialog_home_reward.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "progress/profile_transaction.h"
#include "progress/reward_grant.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/rewards/reward_notice.h"

// Offers one randomly chosen card and grants its reward after a watched video. Prepare hides the
// cards, draws selectedItem and shows it; OnClaimClick then asks for the video, and its answer
// either grants, reports and closes, or leaves the same card on offer. OnNoThanksClick, also used
// by the back key, closes without a grant. waitingVideo_ locks both ways out while the video's
// answer is pending.
GAME_DEFINE_BEHAVIOUR(HomeRewardItem)
GAME_DEFINE_BEHAVIOUR(DialogHomeRewardView)

namespace {

constexpr size_t kOffered = 3;  // the first three cards take part in the draw

// Depth-first order matters here: it decides which cards are the first three and so can be drawn.
void FindItems(eng::GameObject& at, std::vector<HomeRewardItem*>& out) {
  if (auto* item = at.GetBehaviour<HomeRewardItem>()) out.push_back(item);
  for (eng::GameObject* child : at.children()) FindItems(*child, out);
}

// Translates the card's own numbering into RewardKind by name, so the two enums need not share
// values. COIN and any unknown number both end in the default.
RewardKind KindOf(int type) {
  switch (type) {
    case HomeRewardItem::POWER: return RewardKind::POWER;
    case HomeRewardItem::BULLET: return RewardKind::BULLET;
    default: return RewardKind::COIN;
  }
}

}  // namespace

std::shared_ptr<DialogHomeReward> DialogHomeReward::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogHomeReward>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogHomeReward::ShowDialog() { DialogHomeRewardView::Instance()->ShowDialog(Shared<DialogHomeReward>()); }

void HomeRewardItem::DescribeFields(eng::FieldList<HomeRewardItem>& f) {
  f.add("rewardType", &HomeRewardItem::rewardType).add("numReward", &HomeRewardItem::numReward);
}

void DialogHomeRewardView::DescribeFields(eng::FieldList<DialogHomeRewardView>& f) {
  DescribeDialogFields(f);
  f.add("btnClaim", &DialogHomeRewardView::btnClaim).add("btnNoThanks", &DialogHomeRewardView::btnNoThanks);
}

void DialogHomeRewardView::OnViewCreate() {
  FindItems(gameObject(), items);
  WireClick(btnClaim, [this] { OnClaimClick(); });
  WireClick(btnNoThanks, [this] { OnNoThanksClick(); });
}

void DialogHomeRewardView::Prepare() {
  StopAllRoutines();
  waitingVideo_ = false;
  // Hides the cards beyond the first three as well, and the one shown by the previous opening.
  for (HomeRewardItem* item : items) item->gameObject().SetActive(false);
  selectedItem = nullptr;
  // Five cards give 3, two cards give 2, none gives 0 and skips the draw.
  const size_t offered = std::min(kOffered, items.size());
  if (offered > 0) {
    // The result is used directly as an index, so the upper bound is taken as exclusive: with
    // three offered cards it is 0, 1 or 2.
    selectedItem = items[static_cast<size_t>(AppUtils::RandomInt(0, static_cast<int>(offered)))];
    selectedItem->gameObject().SetActive(true);
    SoundManager::PlaySound(ESound::HOME_REWARD_END);
  }
  // Without a card there is nothing to claim, and only declining remains.
  SetButtonEnabled(btnClaim, selectedItem != nullptr);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogHomeRewardView::OnClaimClick() {
  if (!data || closing || waitingVideo_ || !selectedItem) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClaim");
  waitingVideo_ = true;
  SetButtonEnabled(btnClaim, false);
  eng::Handle<DialogHomeRewardView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogHomeRewardView* view = self.get();
    // Ignores an answer that belongs to an earlier opening: the view is reused, and a new request
    // would otherwise be paid for an old video.
    if (!view || view->data != request || view->closing) return;
    view->waitingVideo_ = false;
    if (!watched || !view->selectedItem) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      // selectedItem is kept, so another try is for the same card and not a new draw.
      SetButtonEnabled(view->btnClaim, true);
      return;
    }
    DialogRevive::LogVideoReward("ZumoWatchVideoHomeReward", "Complete", 1);
    const RewardKind kind = KindOf(view->selectedItem->rewardType);
    const int amount = view->selectedItem->numReward;
    // The notice appears only if the transaction reports success.
    if (profile_transaction::Run("home reward", [&] { reward_grant::Grant(kind, amount); }))
      reward_notice::Show(kind, amount);
    request->Report(DialogHomeReward::ACTION_CLAIM);
    view->Close();
  };
  DialogServices::Ads().ShowRewardedVideo("HomeReward", "", [answer] { answer(true); }, [answer] { answer(false); });
}

void DialogHomeRewardView::OnNoThanksClick() {
  if (!data || closing || waitingVideo_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  // Holds the request through its callback, as Report may lead to data being changed.
  std::shared_ptr<DialogHomeReward> request = data;
  request->Report(DialogHomeReward::ACTION_CANCEL);
  Close();
}
