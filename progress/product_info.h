// Records of the item catalogue: shop items (ProductInfo), playable characters
// (CharacterInfo) and bullet types (BulletInfo). Their JSON keys are the field
// names, as the configuration strings and the shop use them; Read ignores
// unknown keys and keeps defaults for missing or mistyped ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/constant.h"

class ProductInfo {
 public:
  /// Kinds of coin-or-video item; the numbers appear in configuration JSON.
  /// Other values may appear there and are not offered by the shop.
  enum ProductType { WATCH_VIDEO = 1, POWER = 2, BULLET = 3, SHOW_HIDDEN_BLOCK = 4, HEART = 12, LEAF = 13 };

  virtual ~ProductInfo() = default;

  std::string productId;  ///< also the item's label in analytics; none while empty
  bool enable = true;     ///< the shop lists enabled entries only
  double price = 0;       ///< coins
  int64_t coin = 0;       ///< coins granted
  int type = 0;           ///< a ProductType value
  int power = 0, bullet = 0, heart = 0, leaf = 0;  ///< amounts granted
  int numVideo = 0;       ///< rewarded videos to watch for the item
  int watchedVideo = 0;

  static void Read(const nlohmann::json& json, ProductInfo& out);
  virtual nlohmann::ordered_json ToJson() const;
};

class CharacterInfo : public ProductInfo {
 public:
  Constant::CharacterId characterId = Constant::CharacterId::RILO;
  std::string name;
  int64_t priceCoin = 0;  ///< coins to own it
  int priceCard = 0;      ///< cards to own it; 0: cannot be won by cards
  bool isFree = false;    ///< owned; mirrors the progress store whenever the list is built
  bool isShowStart = false;
  std::string skin = "Basic";  ///< skin of the character's skeletal animation
  std::string state = "Idle";  ///< animation state shown in the shop
  int numRoundToHire = 0;
  std::vector<int> levelShowRewards;  ///< normal-mode levels after which it is offered as a reward

  static void Read(const nlohmann::json& json, CharacterInfo& out);
  nlohmann::ordered_json ToJson() const override;
};

class BulletInfo : public ProductInfo {
 public:
  Constant::BulletId bulletId = Constant::BulletId::BOMB;  ///< equals its index in the bullet list
  std::string name;
  int64_t priceCoin = 0;  ///< coins per hire
  bool isFree = false;
  int numRoundToHire = 0;

  static void Read(const nlohmann::json& json, BulletInfo& out);
  nlohmann::ordered_json ToJson() const override;
};
