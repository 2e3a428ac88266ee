// The small shop of one consumable.
#include "ui/shop/dialog_shop_mini.h"

#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_rows.h"

// Shows a small shop for one kind of consumable. The request's option chooses both the count panel
// to show and, through ProductTypeOf, the product type that fills the list. Prepare redoes all of
// this on each opening, so one view can serve different options in turn. Coin and purchase events
// rewrite the counts without touching the list.
GAME_DEFINE_BEHAVIOUR(DialogShopMiniView)

std::shared_ptr<DialogShopMini> DialogShopMini::Create(ShowOption option, DialogCallback callback) {
  auto request = std::make_shared<DialogShopMini>();
  request->showOption = option;
  request->callbackAction = std::move(callback);
  return request;
}

// The bullet and heart options have their own types; any other value, the power option included,
// gives POWER.
int DialogShopMini::ProductTypeOf(ShowOption option) {
  switch (option) {
    case SHOW_BULLET_ITEMS: return ProductInfo::BULLET;
    case SHOW_HEART_ITEMS: return ProductInfo::HEART;
    default: return ProductInfo::POWER;
  }
}

void DialogShopMini::ShowDialog() { DialogShopMiniView::Instance()->ShowDialog(Shared<DialogShopMini>()); }

void DialogShopMiniView::DescribeFields(eng::FieldList<DialogShopMiniView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogShopMiniView::btnClose)
      .add("list", &DialogShopMiniView::list)
      .add("textCoin", &DialogShopMiniView::textCoin)
      .add("textPower", &DialogShopMiniView::textPower)
      .add("textBullet", &DialogShopMiniView::textBullet)
      .add("textHeart", &DialogShopMiniView::textHeart)
      .add("panelPower", &DialogShopMiniView::panelPower)
      .add("panelBullet", &DialogShopMiniView::panelBullet)
      .add("panelHeart", &DialogShopMiniView::panelHeart)
      .add("itemWidth", &DialogShopMiniView::itemWidth)
      .add("itemGap", &DialogShopMiniView::itemGap);
}

void DialogShopMiniView::DescribeHandlers(HandlerList<DialogShopMiniView>& h) {
  h.Event(EventConst::UPDATE_COIN, &DialogShopMiniView::OnUpdateCoin)
      .Event(EventConst::UPDATE_BUY, &DialogShopMiniView::OnUpdateBuy);
}

void DialogShopMiniView::OnViewCreate() { WireClick(btnClose, [this] { OnCloseClick(); }); }

void DialogShopMiniView::Prepare() {
  ShowCounts();
  const DialogShopMini::ShowOption option = data->showOption;
  // One option drives all three panels, so a panel left visible by an earlier opening is hidden
  // again.
  panelPower.SetActive(option == DialogShopMini::SHOW_POWER_ITEMS);
  panelBullet.SetActive(option == DialogShopMini::SHOW_BULLET_ITEMS);
  panelHeart.SetActive(option == DialogShopMini::SHOW_HEART_ITEMS);
  shop_rows::ClearChildren(list.get());
  // The vector holds raw pointers to the items of the row just cleared, so it is emptied before
  // FillRow adds the new ones.
  items.clear();
  const int type = DialogShopMini::ProductTypeOf(option);
  shop_rows::FillRow(
      list.get(), ItemCatalog::PRODUCTS, [type](const ProductInfo& product) { return product.type == type; },
      "DialogShopMini", itemWidth, itemGap, items);
  DialogServices::Analytics().LogEvent("CLICK_SHOP_MINI");
}

// Writes all four counts whichever panel is visible, so it need not know the request's option and
// the event handlers can call it as it is.
void DialogShopMiniView::ShowCounts() {
  const User& me = GameManager::me;
  shop_rows::ShowCount(textCoin, me.coin);
  shop_rows::ShowCount(textPower, me.power);
  shop_rows::ShowCount(textBullet, me.bullet);
  shop_rows::ShowCount(textHeart, me.heart);
}

void DialogShopMiniView::OnCloseClick() {
  // Without a request, or once closing has begun, there is nothing to answer; this keeps a
  // repeated press from reporting twice.
  if (!data || closing) return;
  Toast::Close();
  // Holds the request through Report and Close, even if data is reset on the way.
  std::shared_ptr<DialogShopMini> request = data;
  request->Report(DialogShopMini::ACTION_CLOSE);
  Close();
}
