// ShopItem: one consumable of the shop (a ProductInfo): its icon, name and
// amount, a coin price button and, when the item has a free path, a video
// button that counts the videos watched. Made from the template
// "Prefabs/ShopItem" by the full and the small shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/base_behaviour.h"
#include "progress/product_info.h"
#include "ui/dialog/widget_ref.h"

struct UpdateRewardEvent;
template <class T>
class HandlerList;

class ShopItem : public BaseBehaviour, public WidgetOwner {
  GAME_BEHAVIOUR(ShopItem, BaseBehaviour)
 public:
  static constexpr const char* kTemplate = "Prefabs/ShopItem";

  WidgetRef icon{this, "icon"};
  WidgetRef textName{this, "textName"};
  WidgetRef textNum{this, "textNum"};
  WidgetRef textPrice{this, "textPrice"};
  WidgetRef btnBuy{this, "btnBuy"};
  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef textWatchVideo{this, "textWatchVideo"};
  /// Icons by product type: coin (video item), power, bullet, block, heart, leaf.
  std::vector<std::string> icons;

  std::shared_ptr<ProductInfo> productInfo;

  static void DescribeFields(eng::FieldList<ShopItem>& f);
  static void DescribeHandlers(HandlerList<ShopItem>& h);

  void DisplayData(std::shared_ptr<ProductInfo> product);

  // --- the buttons (public so tests can press them) ---------------------------
  void OnBuyClick();
  void OnWatchVideoClick();

 private:
  void Wire();
  void ShowVideoButton();
  void OnUpdateReward(const UpdateRewardEvent& e);

  bool wired_ = false;
  bool waitingVideo_ = false;
};
