// ShopCharacterItem: one playable character of the shop: name and avatar,
// then Equip / Equipped once it is owned (or hired rounds are left), else a
// coin price button and a video button. Redraws itself on
// "UPDATE_SHOP_CHARACTER" for its character, or for every item. Made from
// the template "Prefabs/ShopCharacterItem" by the full shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/base_behaviour.h"
#include "progress/product_info.h"
#include "ui/dialog/widget_ref.h"

struct UpdateShopCharacterEvent;
template <class T>
class HandlerList;

class ShopCharacterItem : public BaseBehaviour, public WidgetOwner {
  GAME_BEHAVIOUR(ShopCharacterItem, BaseBehaviour)
 public:
  static constexpr const char* kTemplate = "Prefabs/ShopCharacterItem";

  WidgetRef textName{this, "textName"};
  WidgetRef avatar{this, "avatar"};
  WidgetRef btnCoin{this, "btnCoin"};
  WidgetRef textCoin{this, "textCoin"};
  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef textWatchVideo{this, "textWatchVideo"};
  WidgetRef btnEquip{this, "btnEquip"};
  WidgetRef btnEquipped{this, "btnEquipped"};
  /// Avatar pictures by character id.
  std::vector<std::string> avatars;

  std::shared_ptr<CharacterInfo> characterInfo;

  static void DescribeFields(eng::FieldList<ShopCharacterItem>& f);
  static void DescribeHandlers(HandlerList<ShopCharacterItem>& h);

  void DisplayData(std::shared_ptr<CharacterInfo> character);
  /// Owned, or hired rounds are left: the equip buttons show.
  bool Usable() const;

  // --- the buttons (public so tests can press them) ---------------------------
  void OnEquipClick();
  void OnCoinClick();
  void OnWatchVideoClick();

 private:
  void Wire();
  void OnUpdateShopCharacter(const UpdateShopCharacterEvent& e);

  bool wired_ = false;
  bool waitingVideo_ = false;
};
