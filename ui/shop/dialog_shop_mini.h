// The small shop: the items of one consumable (power items, bullets or
// hearts), opened where the player has run out of it (the HUD's skill
// buttons, the heart offer). Lists that type's items whether the catalogue
// enables them or not. Answers ACTION_CLOSE.
//
//   DialogShopMini::Create(DialogShopMini::SHOW_HEART_ITEMS, cb)->Show();
#pragma once

#include <memory>
#include <vector>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateCoinEvent;
struct UpdateBuyEvent;
template <class T>
class HandlerList;
class ShopItem;

class DialogShopMini : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;
  enum ShowOption { SHOW_POWER_ITEMS = 0, SHOW_BULLET_ITEMS = 1, SHOW_HEART_ITEMS = 2 };

  ShowOption showOption = SHOW_POWER_ITEMS;

  static std::shared_ptr<DialogShopMini> Create(ShowOption option, DialogCallback callback);
  /// The product type the option lists.
  static int ProductTypeOf(ShowOption option);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogShopMini"; }
};

class DialogShopMiniView;
using DialogShopMiniViewBase = BaseDialog<DialogShopMini, DialogShopMiniView>;

class DialogShopMiniView : public DialogShopMiniViewBase {
  GAME_BEHAVIOUR(DialogShopMiniView, DialogShopMiniViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogShopMini"};

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef list{this, "list"};
  WidgetRef textCoin{this, "textCoin"};
  WidgetRef textPower{this, "textPower"};
  WidgetRef textBullet{this, "textBullet"};
  WidgetRef textHeart{this, "textHeart"};
  /// The count panels by option: power, bullet, heart.
  WidgetRef panelPower{this, "panelPower"};
  WidgetRef panelBullet{this, "panelBullet"};
  WidgetRef panelHeart{this, "panelHeart"};
  float itemWidth = 360;
  float itemGap = 30;

  std::vector<ShopItem*> items;

  static void DescribeFields(eng::FieldList<DialogShopMiniView>& f);
  static void DescribeHandlers(HandlerList<DialogShopMiniView>& h);

  void Prepare() override;
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCloseClick(); }

 private:
  void ShowCounts();
  void OnUpdateCoin(const UpdateCoinEvent& /*e*/) { ShowCounts(); }
  void OnUpdateBuy(const UpdateBuyEvent& /*e*/) { ShowCounts(); }
};
