// The heart offer: request and the view's video, shop and close paths.
#include "ui/dialogs/dialog_confirm_buy_heart.h"

#include "engine/ui/ui_text.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/widgets/base_button.h"

// Offers a way to get a heart and reports how the player left the offer. Prepare sets the buttons
// for each request; after that the frame poll and the reward event can enable the video button
// once a video is ready. The video and close paths end in Finish, which reports and closes, while
// the shop path reports at the click and closes later if a heart is there. The waitingVideo_ flag
// ties these together: while it is set, nothing but the video's answer may enable the video
// button.
GAME_DEFINE_BEHAVIOUR(DialogConfirmBuyHeartView)

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogConfirmBuyHeart> DialogConfirmBuyHeart::Create(DialogCallback callback) {
  return std::make_shared<DialogConfirmBuyHeart>(std::move(callback));
}

void DialogConfirmBuyHeart::ShowDialog() {
  DialogConfirmBuyHeartView::Instance()->ShowDialog(Shared<DialogConfirmBuyHeart>());
}

// --- view ---------------------------------------------------------------------------

void DialogConfirmBuyHeartView::DescribeFields(eng::FieldList<DialogConfirmBuyHeartView>& f) {
  DescribeDialogFields(f);
  f.add("btnWatchVideo", &DialogConfirmBuyHeartView::btnWatchVideo)
      .add("btnOpenShop", &DialogConfirmBuyHeartView::btnOpenShop)
      .add("btnClose", &DialogConfirmBuyHeartView::btnClose)
      .add("textNumHeart", &DialogConfirmBuyHeartView::textNumHeart);
}

void DialogConfirmBuyHeartView::DescribeHandlers(HandlerList<DialogConfirmBuyHeartView>& h) {
  h.Event(EventConst::UPDATE_REWARD_EVENT, &DialogConfirmBuyHeartView::OnUpdateReward)
      .Event(EventConst::UPDATE_BUY, &DialogConfirmBuyHeartView::OnUpdateBuy);
}

void DialogConfirmBuyHeartView::OnViewCreate() {
  WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
  WireClick(btnOpenShop, [this] { OnOpenShopClick(); });
  WireClick(btnClose, [this] { OnCloseClick(); });
}

void DialogConfirmBuyHeartView::Prepare() {
  // A wait left over from an earlier request would make OnWatchVideoClick and OnFrame return early
  // for this one.
  waitingVideo_ = false;
  ShowHearts();
  btnOpenShop.SetActive(static_cast<bool>(openHeartShop));
  SetButtonsEnabled(true);
  // Has to come after SetButtonsEnabled(true), which would otherwise leave the button on with no
  // video to show.
  SetButtonEnabled(btnWatchVideo, DialogServices::Ads().CanShowRewardedVideo());
}

void DialogConfirmBuyHeartView::ShowHearts() {
  if (auto* text = textNumHeart.As<eng::UiText>()) text->text = std::to_string(GameManager::me.heart);
}

void DialogConfirmBuyHeartView::SetButtonsEnabled(bool enable) {
  SetButtonEnabled(btnWatchVideo, enable);
  SetButtonEnabled(btnOpenShop, enable);
  SetButtonEnabled(btnClose, enable);
}

void DialogConfirmBuyHeartView::Finish(int code) {
  if (!data) return;
  // Keep the request: the callback may show or close other dialogs.
  std::shared_ptr<DialogConfirmBuyHeart> request = data;
  request->Report(code);
  Close();
}

void DialogConfirmBuyHeartView::OnWatchVideoClick() {
  if (!IsOpen() || waitingVideo_) return;
  SetButtonsEnabled(false);
  // Set before the video is requested because a failure can answer at once, inside
  // ShowRewardedVideo. Set afterwards, the flag would stay true with no answer left to clear it.
  waitingVideo_ = true;
  // The answer may arrive after the view is gone or has moved on to another offer. The handle
  // detects the first case, comparing data with the captured request the second.
  eng::Handle<DialogConfirmBuyHeartView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogConfirmBuyHeartView* view = self.get();
    if (!view || view->data != request) return;
    view->waitingVideo_ = false;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      view->SetButtonsEnabled(true);
      return;
    }
    DialogRevive::LogVideoReward("ZumoWatchVideoFreeHeart", "Level", GameManager::selectedLevel);
    // Comes before Finish so that the request's callback already sees the result in
    // GameManager::me.
    GameManager::me.BuyHeart(1);
    view->Finish(DialogConfirmBuyHeart::ACTION_WATCH_VIDEO_COMPLETE);
  };
  DialogServices::Ads().ShowRewardedVideo(
      "FreeHeart", DialogRevive::SelectedLevelReviveDescription(data->deathX), [answer] { answer(true); }, [answer] { answer(false); });
}

void DialogConfirmBuyHeartView::OnOpenShopClick() {
  if (!IsOpen() || !openHeartShop) return;
  eng::Handle<DialogConfirmBuyHeartView> self(this);
  // The shop's own code is ignored and the heart count decides: with 0 hearts the offer stays,
  // with 1 or more it closes. Nothing is reported here, since the click itself reports
  // ACTION_OPEN_SHOP.
  openHeartShop([self, request = data](std::optional<int>) {
    DialogConfirmBuyHeartView* view = self.get();
    if (view && view->data == request && view->IsOpen() && GameManager::me.heart >= 1) view->Close();
  });
  if (std::shared_ptr<DialogConfirmBuyHeart> request = data) request->Report(DialogConfirmBuyHeart::ACTION_OPEN_SHOP);
}

void DialogConfirmBuyHeartView::OnCloseClick() {
  if (!IsOpen()) return;
  Finish(DialogConfirmBuyHeart::ACTION_CLOSE);
}

void DialogConfirmBuyHeartView::OnFrame() {
  // The ads layer is asked only while the button is off and no video is pending, so this poll can
  // enable the button but does not disable it again.
  if (!IsOpen() || waitingVideo_ || !btnWatchVideo || IsButtonEnabled(btnWatchVideo)) return;
  if (DialogServices::Ads().CanShowRewardedVideo()) SetButtonEnabled(btnWatchVideo, true);
}

void DialogConfirmBuyHeartView::OnUpdateReward(const UpdateRewardEvent& e) {
  if (e.type == UpdateRewardEvent::TYPE_LOADED && !waitingVideo_) SetButtonEnabled(btnWatchVideo, true);
}

void DialogConfirmBuyHeartView::OnUpdateBuy(const UpdateBuyEvent&) { ShowHearts(); }
