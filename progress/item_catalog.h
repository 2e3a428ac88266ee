// ItemCatalog: what the shop offers and what the progress store reasons about:
// the coin-or-video items (PRODUCTS), the playable characters (CHARACTERS) and
// the bullet types (BULLETS). Items and characters can be replaced by the
// remote configuration's JSON strings; bullets are fixed. Ownership lives in
// the preferences store (GameManager); entries only mirror it in `isFree`.
// A rebuild replaces the lists; records handed out earlier keep their values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/product_info.h"

class ItemCatalog {
 public:
  static std::vector<std::shared_ptr<ProductInfo>> PRODUCTS;
  static std::vector<std::shared_ptr<CharacterInfo>> CHARACTERS;
  static std::vector<std::shared_ptr<BulletInfo>> BULLETS;

  /// Builds the three lists, in this order.
  static void Init();
  /// From the remote configuration's productItemStr, else the built-in items.
  static void InitProductInfo();
  /// From productCharStr2, else the built-in single character; isFree from GameManager::IsFree.
  static void InitCharacterInfo();
  /// The fixed four bullet types; isFree from GameManager::IsFreeBullet.
  static void InitBulletInfo();

  static std::vector<std::shared_ptr<ProductInfo>> BuiltInProducts();
  static std::vector<std::shared_ptr<CharacterInfo>> BuiltInCharacters();

  /// Parses a JSON array of items or characters; throws on malformed text and
  /// on an entry the shop cannot sell (a negative price or amount, an unknown
  /// item type or character).
  static std::vector<std::shared_ptr<ProductInfo>> ParseProducts(const std::string& text);
  static std::vector<std::shared_ptr<CharacterInfo>> ParseCharacters(const std::string& text);

  /// First item of that ProductType, or nullptr.
  static std::shared_ptr<ProductInfo> GetProduct(int type);
  /// First character with that id, or nullptr.
  static std::shared_ptr<CharacterInfo> GetCharacter(Constant::CharacterId characterId);
  /// The bullet type at index `bulletId`, or nullptr.
  static std::shared_ptr<BulletInfo> GetBullet(Constant::BulletId bulletId);
  /// While the normal mode is selected: the first character, in list order,
  /// not owned and offered after `level`; otherwise nullptr.
  static std::shared_ptr<CharacterInfo> GetCharacterShowReward(int level);
};
