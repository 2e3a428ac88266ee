// A consumable of the shop: display, coin purchase and the video path.
#include "ui/shop/shop_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/shop_purchase.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/shop/shop_texts.h"

// Draws one consumable as a card and handles its two ways of being obtained, by coins or by
// rewarded video. DisplayData binds the product and fills the card, leaving the video button to
// ShowVideoButton, which later answers also use to refresh just that part. Purchases go through
// shop_purchase and end in a toast. A video's answer arrives in a callback that updates the shared
// product record, so progress is kept even if the card is gone; waitingVideo_ allows one pending
// video per card.
GAME_DEFINE_BEHAVIOUR(ShopItem)

void ShopItem::DescribeFields(eng::FieldList<ShopItem>& f) {
  f.add("icon", &ShopItem::icon)
      .add("textName", &ShopItem::textName)
      .add("textNum", &ShopItem::textNum)
      .add("textPrice", &ShopItem::textPrice)
      .add("btnBuy", &ShopItem::btnBuy)
      .add("btnWatchVideo", &ShopItem::btnWatchVideo)
      .add("textWatchVideo", &ShopItem::textWatchVideo)
      .add("icons", &ShopItem::icons);
}

void ShopItem::DescribeHandlers(HandlerList<ShopItem>& h) {
  h.Event(EventConst::UPDATE_REWARD_EVENT, &ShopItem::OnUpdateReward);
}

void ShopItem::Wire() {
  // Runs on every DisplayData, but a card that is given another product keeps its first wiring:
  // the handlers read productInfo at the time of the click.
  if (wired_) return;
  wired_ = true;
  DialogViewCommon::ReportMissingWidgets("ShopItem", ResolveWidgets(gameObject()));
  DialogViewCommon::WireClick(btnBuy, [this] { OnBuyClick(); });
  DialogViewCommon::WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

void ShopItem::DisplayData(std::shared_ptr<ProductInfo> product) {
  Wire();
  productInfo = std::move(product);
  if (!productInfo) return;
  const shop_texts::ProductLook look = shop_texts::LookOf(*productInfo);
  if (auto* image = icon.As<eng::UiImage>(); image && look.icon < icons.size()) image->picture = icons[look.icon];
  if (auto* t = textName.As<eng::UiText>()) t->text = ToUpperUtf8(Localization::GetTerm(look.term));
  if (auto* t = textNum.As<eng::UiText>()) t->text = "x" + AppUtils::FormatNumber(shop_purchase::Amount(*productInfo));
  // The video item has no coin price: its price text becomes the free-video wording and the buy
  // button is hidden, leaving the video button as its way in.
  const bool videoItem = productInfo->type == ProductInfo::WATCH_VIDEO;
  if (auto* t = textPrice.As<eng::UiText>())
    t->text = videoItem ? ToUpperUtf8(Localization::GetTerm("free_watch_video"))
                        : AppUtils::FormatNumber(static_cast<int64_t>(productInfo->price));
  btnBuy.SetActive(!videoItem);
  ShowVideoButton();
}

void ShopItem::ShowVideoButton() {
  if (!productInfo) return;
  btnWatchVideo.SetActive(productInfo->numVideo > 0);
  if (auto* t = textWatchVideo.As<eng::UiText>())
    t->text = shop_texts::VideoLabel("free", productInfo->watchedVideo, productInfo->numVideo);
  // A redraw during a pending video leaves the button disabled; otherwise its state follows
  // whether an ad can be shown now.
  if (!waitingVideo_) DialogViewCommon::SetButtonEnabled(btnWatchVideo, DialogServices::Ads().CanShowRewardedVideo());
}

void ShopItem::OnBuyClick() {
  if (!productInfo) return;
  // This handler is public and can be called although the buy button is hidden, so a video item is
  // sent down the video path instead of being bought.
  if (productInfo->type == ProductInfo::WATCH_VIDEO) {
    OnWatchVideoClick();
    return;
  }
  switch (shop_purchase::BuyProduct(*productInfo)) {
    case PurchaseResult::DONE:
      Toast::Create(shop_texts::BoughtToast(*productInfo))->Show();
      break;
    case PurchaseResult::NOT_ENOUGH_COIN:
      Toast::Create(Localization::GetTerm("not_enough_coin"))->Show();
      break;
    case PurchaseResult::NOT_IN_CATALOGUE:
    case PurchaseResult::NOT_STORED:
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      break;
  }
}

void ShopItem::OnWatchVideoClick() {
  if (!productInfo || waitingVideo_) return;
  waitingVideo_ = true;
  DialogViewCommon::SetButtonEnabled(btnWatchVideo, false);
  eng::Handle<ShopItem> self(this);
  // Holds the product by shared pointer and the card by handle, because either the card or its
  // binding may change before the video ends.
  auto answer = [self, product = productInfo](bool watched) {
    ShopItem* item = self.get();
    if (item) item->waitingVideo_ = false;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      // waitingVideo_ is already false here, so this can enable the button for another try.
      if (item) item->ShowVideoButton();
      return;
    }
    DialogRevive::LogVideoReward("ZumoWatchVideoRewardShop", "Complete", 1);
    // The video item pays at once; the others count their videos first.
    if (product->type != ProductInfo::WATCH_VIDEO) {
      product->watchedVideo += 1;
      // With numVideo 2, the first video makes the count 1, shows that 1 is left and returns
      // without a reward; the second makes 2, resets the count to 0 and goes on to the grant.
      if (product->watchedVideo < product->numVideo) {
        Toast::Create(Localization::FormatTerm("watch_video_success_and_need_watch_more",
                                               product->numVideo - product->watchedVideo))
            ->Show();
        if (item && item->productInfo == product) item->ShowVideoButton();
        return;
      }
      product->watchedVideo = 0;
    }
    const int amount = shop_purchase::GrantVideoReward(*product);
    // An amount of 0 or less means there is nothing to announce, so no toast appears.
    if (amount > 0) Toast::Create(shop_texts::VideoRewardToast(*product, amount))->Show();
    if (item && item->productInfo == product) item->ShowVideoButton();
  };
  DialogServices::Ads().ShowRewardedVideo("InShop", shop_texts::VideoDescription(productInfo->productId),
                                          [answer] { answer(true); }, [answer] { answer(false); });
}

void ShopItem::OnUpdateReward(const UpdateRewardEvent& e) {
  // Ad events that arrive during this card's own video must not enable its button; the answer
  // refreshes it instead.
  if (waitingVideo_) return;
  // A loaded event enables the button directly; for other types the ad service is asked.
  if (e.type == UpdateRewardEvent::TYPE_LOADED) DialogViewCommon::SetButtonEnabled(btnWatchVideo, true);
  else DialogViewCommon::SetButtonEnabled(btnWatchVideo, DialogServices::Ads().CanShowRewardedVideo());
}
