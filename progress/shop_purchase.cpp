// Shop purchases as profile transactions.
#include "progress/shop_purchase.h"

#include <algorithm>
#include <cmath>

#include "foundation/app_utils.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/profile_transaction.h"

namespace {

bool InCatalogue(const ProductInfo& product) {
  return std::any_of(ItemCatalog::PRODUCTS.begin(), ItemCatalog::PRODUCTS.end(), [&](const auto& p) {
    return p.get() == &product || (p->productId == product.productId && p->type == product.type);
  });
}

bool InCatalogue(const CharacterInfo& character) {
  const auto listed = ItemCatalog::GetCharacter(character.characterId);
  return listed && listed->enable;
}

// A price of 29.5 coins needs 30: a fraction of a coin is never given away.
int64_t WholeCoins(double price) { return static_cast<int64_t>(std::ceil(std::max(0.0, price))); }

void GiveGoods(const ProductInfo& product, int amount) {
  User& me = GameManager::me;
  switch (product.type) {
    case ProductInfo::POWER: me.BuyPower(amount); break;
    case ProductInfo::BULLET: me.BuyBullet(amount); break;
    case ProductInfo::HEART: me.BuyHeart(amount); break;
    case ProductInfo::LEAF: me.BuyLeaf(amount); break;
    case ProductInfo::SHOW_HIDDEN_BLOCK: me.BuyShowHiddenBlock(); break;
    default: break;
  }
}

}  // namespace

int shop_purchase::Amount(const ProductInfo& product) {
  switch (product.type) {
    case ProductInfo::POWER: return product.power;
    case ProductInfo::BULLET: return product.bullet;
    case ProductInfo::HEART: return product.heart;
    case ProductInfo::LEAF: return product.leaf;
    case ProductInfo::SHOW_HIDDEN_BLOCK: return 1;
    case ProductInfo::WATCH_VIDEO: return static_cast<int>(product.coin);
    default: return 0;
  }
}

PurchaseResult shop_purchase::BuyProduct(const ProductInfo& product) {
  if (!InCatalogue(product) || product.type == ProductInfo::WATCH_VIDEO) {
    AppUtils::LogError("Shop: " + product.productId + " is not sold for coins now; nothing spent");
    return PurchaseResult::NOT_IN_CATALOGUE;
  }
  const int64_t price = WholeCoins(product.price);
  if (!GameManager::me.EnoughCoin(price)) return PurchaseResult::NOT_ENOUGH_COIN;
  const bool stored = profile_transaction::Run("buy " + product.productId, [&] {
    GiveGoods(product, Amount(product));
    GameManager::me.UpdateCoin(-price, product.productId);
  });
  return stored ? PurchaseResult::DONE : PurchaseResult::NOT_STORED;
}

int shop_purchase::GrantVideoReward(const ProductInfo& product) {
  int amount = 0;
  const bool stored = profile_transaction::Run("video reward " + product.productId, [&] {
    if (product.type == ProductInfo::WATCH_VIDEO) {
      amount = kWatchVideoCoins;
      GameManager::me.UpdateCoin(amount, product.productId);
    } else if (product.type != ProductInfo::SHOW_HIDDEN_BLOCK) {
      amount = Amount(product);
      GiveGoods(product, amount);
    }
  });
  return stored ? amount : 0;
}

PurchaseResult shop_purchase::BuyCharacter(CharacterInfo& character) {
  if (!InCatalogue(character)) {
    AppUtils::LogError("Shop: character " + std::to_string(static_cast<int>(character.characterId)) +
                       " is not sold now; nothing spent");
    return PurchaseResult::NOT_IN_CATALOGUE;
  }
  if (GameManager::IsFree(character.characterId)) {
    character.isFree = true;
    return PurchaseResult::DONE;
  }
  const int64_t price = std::max<int64_t>(0, character.priceCoin);
  if (!GameManager::me.EnoughCoin(price)) return PurchaseResult::NOT_ENOUGH_COIN;
  const bool stored = profile_transaction::Run("buy character " + character.name, [&] {
    GameManager::me.UpdateCoin(-price, character.productId);
    GameManager::UnlockCharacterByCoin(character);
  });
  if (!stored) character.isFree = GameManager::IsFree(character.characterId);
  return stored ? PurchaseResult::DONE : PurchaseResult::NOT_STORED;
}

bool shop_purchase::UnlockCharacterByVideo(CharacterInfo& character, bool equip) {
  const bool stored = profile_transaction::Run("character by video " + character.name, [&] {
    GameManager::UnlockCharacterByWatchVideo(character);
    if (equip) GameManager::SetCharacterEquipped(character.characterId);
  });
  if (!stored) character.isFree = GameManager::IsFree(character.characterId);
  return stored;
}
