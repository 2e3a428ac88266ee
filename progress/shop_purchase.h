// What the shop's buttons do to the profile: buying a consumable or a
// character with coins, the goods of a finished video path, and unlocking a
// character by video. Each is one profile transaction: the coins and the goods
// are stored together or not at all. Nothing is spent for an item the
// catalogue no longer lists, and the price is checked in whole coins.
#pragma once

#include <string>

#include "progress/product_info.h"

enum class PurchaseResult {
  DONE,
  NOT_ENOUGH_COIN,   ///< the toast "not_enough_coin"
  NOT_IN_CATALOGUE,  ///< the catalogue was rebuilt without it: nothing spent
  NOT_STORED,        ///< the store refused the writes: nothing changed
};

namespace shop_purchase {

/// The amount a consumable grants and shows: `power`, `bullet`, `heart` or
/// `leaf` by type, 1 for a reveal of hidden blocks, `coin` for a video item.
int Amount(const ProductInfo& product);
/// Coins the video item gives, whatever its `coin` says.
inline constexpr int kWatchVideoCoins = 50;

/// Coin purchase of a consumable of the current catalogue (matched by id and type).
PurchaseResult BuyProduct(const ProductInfo& product);
/// The goods of a video path once its videos are watched; returns the amount
/// given (0: the type gives nothing by video, or the store refused).
int GrantVideoReward(const ProductInfo& product);

/// Coin purchase of a character of the current catalogue: `priceCoin` off,
/// the character owned. Owning it already spends nothing and answers DONE.
PurchaseResult BuyCharacter(CharacterInfo& character);
/// The character owned by video (and equipped when `equip`), kept together.
bool UnlockCharacterByVideo(CharacterInfo& character, bool equip);

}  // namespace shop_purchase
