// Building and searching the item catalogue.
#include "progress/item_catalog.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/json_fields.h"
#include "progress/game_manager.h"

// Builds three shared lists and answers lookups on them. Init fills products, characters and
// bullets in turn. For the first two, configuration text goes through ParseList, which reads and
// checks one record at a time; whatever it throws is logged and the built-in list is used. Lookups
// hand out the catalogue's own shared record, not a copy, so a change made through one is seen by
// other holders. Until Init has run the lists are empty and every lookup gives nullptr.
std::vector<std::shared_ptr<ProductInfo>> ItemCatalog::PRODUCTS;
std::vector<std::shared_ptr<CharacterInfo>> ItemCatalog::CHARACTERS;
std::vector<std::shared_ptr<BulletInfo>> ItemCatalog::BULLETS;

namespace {

// A remote list is taken whole or not at all: one entry the shop cannot sell
// (a negative price would hand coins out, an unknown type sells nothing)
// throws, and the built-in list serves instead.
void Require(bool holds, const std::string& what, const std::string& id) {
  if (!holds) throw std::runtime_error(what + " in entry \"" + id + "\"");
}

void Check(const ProductInfo& p) {
  // The finite test stops infinity, which would pass price >= 0 on its own; NaN fails both halves.
  Require(std::isfinite(p.price) && p.price >= 0, "a negative or unreadable price", p.productId);
  const int type = p.type;
  // An entry without a "type" key keeps the default 0, which is none of these kinds, so it is
  // refused and the whole list with it.
  Require(type == ProductInfo::WATCH_VIDEO || type == ProductInfo::POWER || type == ProductInfo::BULLET ||
              type == ProductInfo::SHOW_HIDDEN_BLOCK || type == ProductInfo::HEART || type == ProductInfo::LEAF,
          "an unknown item type " + std::to_string(type), p.productId);
  Require(p.coin >= 0 && p.power >= 0 && p.bullet >= 0 && p.heart >= 0 && p.leaf >= 0, "a negative amount",
          p.productId);
  Require(p.numVideo >= 0, "a negative number of videos", p.productId);
}

// Overload resolution prefers this exact match for characters over the ProductInfo version. The
// inherited price, type and amounts are therefore not tested for a character: one with type 0
// passes.
void Check(const CharacterInfo& c) {
  const int id = static_cast<int>(c.characterId);
  // Only labels the error: an unnamed character is reported by its id number.
  const std::string name = c.name.empty() ? std::to_string(id) : c.name;
  // ReadEnum casts whatever number the JSON holds, so the range is enforced here. RILO and BAGIO
  // serve as the lowest and highest accepted ids; a character added outside them is refused until
  // these bounds move.
  Require(id >= static_cast<int>(Constant::CharacterId::RILO) && id <= static_cast<int>(Constant::CharacterId::BAGIO),
          "an unknown character id " + std::to_string(id), name);
  Require(c.priceCoin >= 0 && c.priceCard >= 0, "a negative price", name);
  Require(c.numVideo >= 0, "a negative number of videos", name);
}

// Record supplies the static Read, and its type selects the Check overload. An empty array is no
// error and gives an empty list; what that means is left to the caller.
template <class Record>
std::vector<std::shared_ptr<Record>> ParseList(const std::string& text) {
  const nlohmann::json array = json_fields::ParseStored(text);
  // Needed before the loop, because iterating a JSON object would walk its values as if they were
  // entries.
  if (!array.is_array()) throw std::runtime_error("expected a JSON array");
  std::vector<std::shared_ptr<Record>> list;
  for (const auto& element : array) {
    if (!element.is_object()) throw std::runtime_error("expected an object in the array");
    auto record = std::make_shared<Record>();
    Record::Read(element, *record);
    // Runs before the record joins the list. A throw here discards the local list, so a bad third
    // entry also drops the two good ones before it.
    Check(*record);
    list.push_back(std::move(record));
  }
  return list;
}

// Leaves the granted amounts at 0; the caller sets the one that fits the type, as BuiltInProducts
// does.
std::shared_ptr<ProductInfo> Product(const char* id, int type, double price, int numVideo) {
  auto product = std::make_shared<ProductInfo>();
  product->productId = id;
  product->type = type;
  product->price = price;
  product->numVideo = numVideo;
  return product;
}

std::shared_ptr<BulletInfo> Bullet(Constant::BulletId id, const char* name, int numRoundToHire) {
  auto bullet = std::make_shared<BulletInfo>();
  bullet->bulletId = id;
  bullet->name = name;
  bullet->numRoundToHire = numRoundToHire;
  return bullet;
}

}  // namespace

std::vector<std::shared_ptr<ProductInfo>> ItemCatalog::BuiltInProducts() {
  auto power = Product("vimbo.item.watchads.power", ProductInfo::POWER, 30, 1);
  power->power = 1;
  auto bullet = Product("vimbo.item.watchads.bullet", ProductInfo::BULLET, 40, 1);
  bullet->bullet = 5;
  auto heart = Product("vimbo.item.watchads.heart", ProductInfo::HEART, 200, 1);
  heart->heart = 1;
  return {power, bullet, heart};
}

std::vector<std::shared_ptr<CharacterInfo>> ItemCatalog::BuiltInCharacters() {
  auto rilo = std::make_shared<CharacterInfo>();
  rilo->characterId = Constant::CharacterId::RILO;
  rilo->name = "Pako";
  rilo->skin = "default";
  rilo->state = "Idle";
  rilo->isShowStart = true;
  return {rilo};
}

std::vector<std::shared_ptr<ProductInfo>> ItemCatalog::ParseProducts(const std::string& text) {
  return ParseList<ProductInfo>(text);
}

std::vector<std::shared_ptr<CharacterInfo>> ItemCatalog::ParseCharacters(const std::string& text) {
  return ParseList<CharacterInfo>(text);
}

void ItemCatalog::Init() {
  InitProductInfo();
  InitCharacterInfo();
  InitBulletInfo();
}

void ItemCatalog::InitProductInfo() {
  const std::string& text = RemoteAppConfig::CONFIG.productItemStr;
  // Empty text means nothing was configured, so the built-in items are used without logging an
  // error.
  if (!text.empty()) {
    try {
      // The assignment happens only once parsing has succeeded, so a throw cannot leave PRODUCTS
      // half replaced. An empty array is accepted as a list with no products.
      PRODUCTS = ParseProducts(text);
      return;
    } catch (const std::exception& error) {
      AppUtils::LogError(std::string("ItemCatalog: product_item_config: ") + error.what());
    }
  }
  PRODUCTS = BuiltInProducts();
}

void ItemCatalog::InitCharacterInfo() {
  std::vector<std::shared_ptr<CharacterInfo>> characters;
  const std::string& text = RemoteAppConfig::CONFIG.productCharStr2;
  if (!text.empty()) {
    try {
      characters = ParseCharacters(text);
    } catch (const std::exception& error) {
      AppUtils::LogError(std::string("ItemCatalog: product_char_config: ") + error.what());
    }
  }
  // An empty configured array would leave no character to play: built-in list then too.
  if (characters.empty()) characters = BuiltInCharacters();
  // Ownership kept on this device always wins over the configuration.
  for (auto& character : characters) character->isFree = GameManager::IsFree(character->characterId);
  // Published last, after isFree is set, so CHARACTERS does not pass through a state that shows
  // the configuration's own isFree values.
  CHARACTERS = std::move(characters);
}

void ItemCatalog::InitBulletInfo() {
  using B = Constant::BulletId;
  // GetBullet uses the id as an index, so the order here must follow the numeric values of
  // BulletId.
  std::vector<std::shared_ptr<BulletInfo>> bullets = {Bullet(B::BOMB, "Bomb", 0), Bullet(B::DART, "Dart", 5),
                                                      Bullet(B::BOOMERANG, "Boomerang", 0),
                                                      Bullet(B::RAINBOW, "Rain Bow", 0)};
  for (auto& bullet : bullets) bullet->isFree = GameManager::IsFreeBullet(bullet->bulletId);
  BULLETS = std::move(bullets);
}

std::shared_ptr<ProductInfo> ItemCatalog::GetProduct(int type) {
  // Compares the type alone: the enable flag is not looked at, and of two entries with the same
  // type the earlier one is returned.
  const auto it = std::find_if(PRODUCTS.begin(), PRODUCTS.end(), [&](const auto& p) { return p->type == type; });
  return it == PRODUCTS.end() ? nullptr : *it;
}

std::shared_ptr<CharacterInfo> ItemCatalog::GetCharacter(Constant::CharacterId characterId) {
  const auto it = std::find_if(CHARACTERS.begin(), CHARACTERS.end(),
                               [&](const auto& c) { return c->characterId == characterId; });
  return it == CHARACTERS.end() ? nullptr : *it;
}

std::shared_ptr<BulletInfo> ItemCatalog::GetBullet(Constant::BulletId bulletId) {
  // A negative id turns into a huge unsigned number, so the single upper bound below rejects it as
  // well.
  const auto index = static_cast<size_t>(bulletId);
  return index < BULLETS.size() ? BULLETS[index] : nullptr;
}

std::shared_ptr<CharacterInfo> ItemCatalog::GetCharacterShowReward(int level) {
  if (GameManager::selectedMode != Constant::Mode::NORMAL) return nullptr;
  for (const auto& character : CHARACTERS) {
    // Skipping owned characters lets a later one take the same level: if two list level 20, the
    // first is offered until it is owned, then the second.
    if (character->isFree) continue;
    const auto& levels = character->levelShowRewards;
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return character;
  }
  return nullptr;
}
