// The full shop: three tabs (skills: the consumables; characters; bullets,
// kept empty) over the player's counts. Items are made from their templates
// into each tab's scrolling row; every purchase goes through the items. The
// counts follow "UPDATE_COIN" and "UPDATE_BUY". Answers ACTION_CLOSE.
//
//   DialogShop::Create(nullptr)->SetViewSelected(DialogShop::CHARACTER_SELECTED).Show();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateCoinEvent;
struct UpdateBuyEvent;
template <class T>
class HandlerList;
class ShopItem;
class ShopCharacterItem;

class DialogShop : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;
  enum ViewSelected { SKILL_SELECTED = 0, CHARACTER_SELECTED = 1, BULLET_SELECTED = 2 };

  ViewSelected viewSelected = SKILL_SELECTED;

  static std::shared_ptr<DialogShop> Create(DialogCallback callback);
  DialogShop& SetViewSelected(ViewSelected view) {
    viewSelected = view;
    return *this;
  }

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogShop"; }
};

class DialogShopView;
using DialogShopViewBase = BaseDialog<DialogShop, DialogShopView>;

class DialogShopView : public DialogShopViewBase {
  GAME_BEHAVIOUR(DialogShopView, DialogShopViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogShop"};
  static constexpr const char* kViewName = "DialogShop";

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef btnBgClose{this, "btnBgClose", WidgetRef::kOptional};
  WidgetRef btnTabSkill{this, "btnTabSkill"};
  WidgetRef btnTabCharacter{this, "btnTabCharacter"};
  WidgetRef btnTabBullet{this, "btnTabBullet"};
  WidgetRef viewSkill{this, "viewSkill"};
  WidgetRef viewCharacter{this, "viewCharacter"};
  WidgetRef viewBullet{this, "viewBullet"};
  /// The scroll views' contents the items go in.
  WidgetRef listSkill{this, "listSkill"};
  WidgetRef listCharacter{this, "listCharacter"};
  WidgetRef listBullet{this, "listBullet"};
  WidgetRef textCoin{this, "textCoin"};
  WidgetRef textPower{this, "textPower"};
  WidgetRef textBullet{this, "textBullet"};
  WidgetRef textShowHiddenBlock{this, "textShowHiddenBlock"};
  WidgetRef textHeart{this, "textHeart"};
  WidgetRef textLeaf{this, "textLeaf"};
  /// Tab pictures: 0 the chosen tab, 1 the others.
  std::vector<std::string> spriteButtons;
  /// Item widths and the gap between them, reference pixels.
  float itemWidth = 360;
  float itemGap = 30;

  std::vector<ShopItem*> productItems;
  std::vector<ShopCharacterItem*> characterItems;

  static void DescribeFields(eng::FieldList<DialogShopView>& f);
  static void DescribeHandlers(HandlerList<DialogShopView>& h);

  void Prepare() override;
  void Init() override;
  void SelectTab(DialogShop::ViewSelected view);
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCloseClick(); }

 private:
  void ShowCounts();
  void RebuildLists();
  void OnUpdateCoin(const UpdateCoinEvent& e);
  void OnUpdateBuy(const UpdateBuyEvent& e);
};
