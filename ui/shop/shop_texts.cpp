// Words and pictures of shop items.
#include "ui/shop/shop_texts.h"

#include "progress/game_manager.h"
#include "progress/shop_purchase.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"

// Turns a product or its video progress into what the shop displays: an icon index with a name
// term, button labels, toasts, and the description sent with a rewarded video. The functions keep
// no state of their own; the wording comes from Localization and the level from GameManager. The
// icon numbers must match the order of the icons list on ShopItem, and unlisted types share icon 0
// with the video item.
shop_texts::ProductLook shop_texts::LookOf(const ProductInfo& product) {
  switch (product.type) {
    case ProductInfo::WATCH_VIDEO: return {0, "watch_video"};
    case ProductInfo::POWER: return {1, "power"};
    case ProductInfo::BULLET: return {2, "bullet"};
    case ProductInfo::SHOW_HIDDEN_BLOCK: return {3, "show_hidden_block"};
    case ProductInfo::HEART: return {4, "life"};
    case ProductInfo::LEAF: return {5, "leaf"};
    default: return {0, "coins"};
  }
}

std::string shop_texts::VideoLabel(const char* oneVideoTerm, int watched, int needed) {
  // Only exactly 1 gets the short label. With 3 needed and 1 watched, the counted term receives 1
  // and 3.
  if (needed == 1) return ToUpperUtf8(Localization::GetTerm(oneVideoTerm));
  return ToUpperUtf8(Localization::FormatTerm("num_video_watched", watched, needed));
}

std::string shop_texts::BoughtToast(const ProductInfo& product) {
  if (product.type == ProductInfo::SHOW_HIDDEN_BLOCK)
    return Localization::FormatTerm("get_show_hidden_block_from_video_reward", 1);
  return Localization::FormatTerm("successfully", shop_purchase::Amount(product));
}

std::string shop_texts::VideoRewardToast(const ProductInfo& product, int amount) {
  // The coin term stands for types without a case below, WATCH_VIDEO among them.
  const char* term = "get_coin_from_video_reward";
  switch (product.type) {
    case ProductInfo::POWER: term = "get_power_from_video_reward"; break;
    case ProductInfo::BULLET: term = "get_bullet_from_video_reward"; break;
    case ProductInfo::HEART: term = "get_heart_from_video_reward"; break;
    case ProductInfo::LEAF: term = "get_leaf_from_video_reward"; break;
    default: break;
  }
  return Localization::FormatTerm(term, amount);
}

std::string shop_texts::VideoDescription(const std::string& productId) {
  return DialogRevive::LevelDescription(GameManager::selectedMode, GameManager::selectedLevel) + ",Item_" + productId;
}
