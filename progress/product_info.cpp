// JSON of the catalogue records.
#include "progress/product_info.h"

#include "foundation/json_fields.h"

using json_fields::NoneIfEmpty;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Maps catalogue records to and from JSON. Characters and bullets first handle the shared
// ProductInfo part, then their own keys, so a key added to the base appears in all three. Enums
// travel as plain numbers: ReadEnum starts from the current value and casts back without a range
// check, so validity is left to the caller, as ItemCatalog does for character ids. Reading and
// writing name the keys separately and have to be changed together.
template <class Enum>
void ReadEnum(const json& j, const char* name, Enum& out) {
  int value = static_cast<int>(out);
  if (json_fields::Read(j, name, value)) out = static_cast<Enum>(value);
}

}  // namespace

// Writes into an existing record, so keys that are not found leave its present values; ParseList
// passes a newly made one.
void ProductInfo::Read(const json& j, ProductInfo& out) {
  json_fields::Read(j, "productId", out.productId);
  json_fields::Read(j, "enable", out.enable);
  json_fields::Read(j, "price", out.price);
  json_fields::Read(j, "coin", out.coin);
  json_fields::Read(j, "type", out.type);
  json_fields::Read(j, "power", out.power);
  json_fields::Read(j, "bullet", out.bullet);
  json_fields::Read(j, "heart", out.heart);
  json_fields::Read(j, "leaf", out.leaf);
  json_fields::Read(j, "numVideo", out.numVideo);
  json_fields::Read(j, "watchedVideo", out.watchedVideo);
}

ordered_json ProductInfo::ToJson() const {
  return {{"productId", NoneIfEmpty(productId)},
          {"enable", enable},
          {"price", price},
          {"coin", coin},
          {"type", type},
          {"power", power},
          {"bullet", bullet},
          {"heart", heart},
          {"leaf", leaf},
          {"numVideo", numVideo},
          {"watchedVideo", watchedVideo}};
}

void CharacterInfo::Read(const json& j, CharacterInfo& out) {
  // Read is static and hidden by the derived one, so the base version must be named explicitly.
  ProductInfo::Read(j, out);
  ReadEnum(j, "characterId", out.characterId);
  json_fields::Read(j, "name", out.name);
  json_fields::Read(j, "priceCoin", out.priceCoin);
  json_fields::Read(j, "priceCard", out.priceCard);
  // For catalogue characters this value is temporary: InitCharacterInfo overwrites it with the
  // ownership from GameManager.
  json_fields::Read(j, "isFree", out.isFree);
  json_fields::Read(j, "isShowStart", out.isShowStart);
  json_fields::Read(j, "skin", out.skin);
  json_fields::Read(j, "state", out.state);
  json_fields::Read(j, "numRoundToHire", out.numRoundToHire);
  json_fields::Read(j, "levelShowRewards", out.levelShowRewards);
}

ordered_json CharacterInfo::ToJson() const {
  // The qualified name switches off virtual dispatch; a plain ToJson() would call this override
  // again without end. The base keys come first in the output.
  ordered_json j = ProductInfo::ToJson();
  j["characterId"] = static_cast<int>(characterId);
  j["name"] = NoneIfEmpty(name);
  j["priceCoin"] = priceCoin;
  j["priceCard"] = priceCard;
  j["isFree"] = isFree;
  j["isShowStart"] = isShowStart;
  // Written as they are, without NoneIfEmpty, so an empty skin or state stays an empty string.
  j["skin"] = skin;
  j["state"] = state;
  j["numRoundToHire"] = numRoundToHire;
  j["levelShowRewards"] = levelShowRewards;
  return j;
}

void BulletInfo::Read(const json& j, BulletInfo& out) {
  ProductInfo::Read(j, out);
  ReadEnum(j, "bulletId", out.bulletId);
  json_fields::Read(j, "name", out.name);
  // Separate from the inherited price and coin, which the base Read has already filled from their
  // own keys.
  json_fields::Read(j, "priceCoin", out.priceCoin);
  json_fields::Read(j, "isFree", out.isFree);
  json_fields::Read(j, "numRoundToHire", out.numRoundToHire);
}

ordered_json BulletInfo::ToJson() const {
  ordered_json j = ProductInfo::ToJson();
  j["bulletId"] = static_cast<int>(bulletId);
  j["name"] = NoneIfEmpty(name);
  j["priceCoin"] = priceCoin;
  j["isFree"] = isFree;
  j["numRoundToHire"] = numRoundToHire;
  return j;
}
