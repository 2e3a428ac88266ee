// The small shop of one consumable.
#include "ui/shop/dialog_shop_mini.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/shop/dialog_shop.h"
#include "ui/shop/shop_item.h"

GAME_DEFINE_BEHAVIOUR(DialogShopMiniView)

std::shared_ptr<DialogShopMini> DialogShopMini::Create(ShowOption option, DialogCallback callback) {
  auto request = std::make_shared<DialogShopMini>();
  request->showOption = option;
  request->callbackAction = std::move(callback);
  return request;
}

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
  panelPower.SetActive(option == DialogShopMini::SHOW_POWER_ITEMS);
  panelBullet.SetActive(option == DialogShopMini::SHOW_BULLET_ITEMS);
  panelHeart.SetActive(option == DialogShopMini::SHOW_HEART_ITEMS);
  eng::GameObject* content = list.get();
  if (content)
    for (eng::GameObject* child : std::vector<eng::GameObject*>(content->children()))
      content->scene()->DestroyImmediate(child);
  items.clear();
  std::vector<eng::GameObject*> row;
  const int type = DialogShopMini::ProductTypeOf(option);
  for (const auto& product : ItemCatalog::PRODUCTS) {
    if (product->type != type || !content) continue;
    try {
      eng::GameObject* obj = content->scene()->Instantiate(ShopItem::kTemplate, content);
      ShopItem* item = obj->GetBehaviour<ShopItem>();
      if (!item) continue;
      item->DisplayData(product);
      items.push_back(item);
      row.push_back(obj);
    } catch (const std::exception& error) {
      AppUtils::LogError(std::string("DialogShopMini: cannot make an item: ") + error.what());
    }
  }
  LayOutRow(content, row, itemWidth, itemGap);
  DialogServices::Analytics().LogEvent("CLICK_SHOP_MINI");
}

void DialogShopMiniView::ShowCounts() {
  const User& me = GameManager::me;
  auto show = [](const WidgetRef& widget, int64_t value) {
    if (auto* t = widget.As<eng::UiText>()) t->text = AppUtils::FormatNumber(value);
  };
  show(textCoin, me.coin);
  show(textPower, me.power);
  show(textBullet, me.bullet);
  show(textHeart, me.heart);
}

void DialogShopMiniView::OnCloseClick() {
  if (!data || closing) return;
  Toast::Close();
  std::shared_ptr<DialogShopMini> request = data;
  request->Report(DialogShopMini::ACTION_CLOSE);
  Close();
}
