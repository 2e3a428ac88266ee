// The item catalogue: built-in lists, replacement from the configuration
// strings with local ownership winning, malformed configuration, and lookups.
#include <gtest/gtest.h>

#include "tests/progress/progress_test_env.h"

namespace {

using Char = Constant::CharacterId;
using progress_test::ProgressTest;

class ItemCatalogTest : public ProgressTest {};

TEST_F(ItemCatalogTest, BuiltInListsWithoutRemoteConfiguration) {
  ItemCatalog::Init();
  ASSERT_EQ(ItemCatalog::PRODUCTS.size(), 3u);
  struct Product { const char* id; int type; double price; int numVideo, power, bullet, heart; };
  const Product expected[] = {{"vimbo.item.watchads.power", ProductInfo::POWER, 30, 1, 1, 0, 0},
                              {"vimbo.item.watchads.bullet", ProductInfo::BULLET, 40, 1, 0, 5, 0},
                              {"vimbo.item.watchads.heart", ProductInfo::HEART, 200, 1, 0, 0, 1}};
  for (size_t i = 0; i < 3; ++i) {
    const ProductInfo& p = *ItemCatalog::PRODUCTS[i];
    EXPECT_EQ(p.productId, expected[i].id);
    EXPECT_EQ(p.type, expected[i].type);
    EXPECT_EQ(p.price, expected[i].price);
    EXPECT_EQ(p.numVideo, expected[i].numVideo);
    EXPECT_EQ(p.power, expected[i].power);
    EXPECT_EQ(p.bullet, expected[i].bullet);
    EXPECT_EQ(p.heart, expected[i].heart);
    EXPECT_TRUE(p.enable);
  }
  // A type that no product has gives null, so callers must check before they use the result.
  EXPECT_EQ(ItemCatalog::GetProduct(ProductInfo::SHOW_HIDDEN_BLOCK), nullptr);
  // Compares pointers, not contents: the lookup hands out the record of the list itself and no
  // copy.
  EXPECT_EQ(ItemCatalog::GetProduct(ProductInfo::BULLET), ItemCatalog::PRODUCTS[1]);

  ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 1u);
  const CharacterInfo& rilo = *ItemCatalog::CHARACTERS[0];
  EXPECT_EQ(rilo.characterId, Char::RILO);
  EXPECT_EQ(rilo.name, "Pako");
  // The built-in record says "default", while a configured entry without a skin gets "Basic", as
  // the configured-list case below shows.
  EXPECT_EQ(rilo.skin, "default");
  EXPECT_EQ(rilo.state, "Idle");
  EXPECT_TRUE(rilo.isShowStart);
  EXPECT_TRUE(rilo.isFree);
  // The reward lookup answers null outside the normal mode in any case, so without this line the
  // loop would prove nothing about the list.
  GameManager::selectedMode = Constant::Mode::NORMAL;
  for (int level = 1; level <= 60; ++level) EXPECT_EQ(ItemCatalog::GetCharacterShowReward(level), nullptr);
}

TEST_F(ItemCatalogTest, BulletsAreFixedAndIndexedById) {
  // Ownership is stored before Init because the records take their isFree from the store while
  // they are built. This is why Rain Bow is expected as free below and Dart is not.
  GameManager::SetFreeBullet(Constant::BulletId::RAINBOW, true);
  ItemCatalog::Init();
  struct Bullet { const char* name; int numRoundToHire; bool isFree; };
  const Bullet expected[] = {{"Bomb", 0, true}, {"Dart", 5, false}, {"Boomerang", 0, false}, {"Rain Bow", 0, true}};
  ASSERT_EQ(ItemCatalog::BULLETS.size(), 4u);
  for (int id = 0; id < 4; ++id) {
    const auto bullet = ItemCatalog::GetBullet(static_cast<Constant::BulletId>(id));
    ASSERT_NE(bullet, nullptr);
    // The list position and the id must agree; reordering the bullets would break this.
    EXPECT_EQ(static_cast<int>(bullet->bulletId), id);
    EXPECT_EQ(bullet->name, expected[id].name);
    EXPECT_EQ(bullet->numRoundToHire, expected[id].numRoundToHire);
    EXPECT_EQ(bullet->priceCoin, 0);
    EXPECT_EQ(bullet->isFree, expected[id].isFree);
  }
  // 4 is the first id past the end, and it gives null instead of reading beyond the list.
  EXPECT_EQ(ItemCatalog::GetBullet(static_cast<Constant::BulletId>(4)), nullptr);
}

TEST_F(ItemCatalogTest, ConfiguredListsReplaceTheBuiltInOnesAndOwnershipWins) {
  // Stored before the rebuild and contradicted by the configuration below, which says that LUICI
  // is not free.
  GameManager::SetFree(Char::LUICI, true);
  // The first entry carries a key the parser does not know, which is ignored. The second gives
  // nothing but a type and is still accepted, with its other fields left at their defaults.
  RemoteAppConfig::CONFIG.productItemStr =
      R"([{"productId":"shop.leaf","type":13,"price":15.5,"leaf":2,"unknownKey":1},{"type":4}])";
  RemoteAppConfig::CONFIG.productCharStr2 =
      R"([{"characterId":1,"name":"Luici","isFree":false,"priceCoin":900},
          {"characterId":3,"name":"Mirubi","isFree":true,"levelShowRewards":[5,10]}])";
  ItemCatalog::Init();
  ASSERT_EQ(ItemCatalog::PRODUCTS.size(), 2u);
  EXPECT_EQ(ItemCatalog::PRODUCTS[0]->productId, "shop.leaf");
  EXPECT_EQ(ItemCatalog::PRODUCTS[0]->price, 15.5);
  EXPECT_EQ(ItemCatalog::PRODUCTS[0]->leaf, 2);
  EXPECT_NE(ItemCatalog::GetProduct(ProductInfo::SHOW_HIDDEN_BLOCK), nullptr);

  ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 2u);
  EXPECT_TRUE(ItemCatalog::GetCharacter(Char::LUICI)->isFree);    // owned here, whatever the configuration says
  // The rule works in both directions: the configuration says true here, but it cannot give a
  // character away.
  EXPECT_FALSE(ItemCatalog::GetCharacter(Char::MIRUBI)->isFree);  // not owned here
  EXPECT_EQ(ItemCatalog::GetCharacter(Char::LUICI)->priceCoin, 900);
  EXPECT_EQ(ItemCatalog::GetCharacter(Char::LUICI)->skin, "Basic");
  // The configured list replaces the built-in one and is not merged with it, so RILO is gone when
  // the configuration leaves it out.
  EXPECT_EQ(ItemCatalog::GetCharacter(Char::RILO), nullptr);

  GameManager::selectedMode = Constant::Mode::NORMAL;
  // MIRUBI lists levels 5 and 10, so 5 finds the same record that the id lookup returns and 6
  // finds none.
  EXPECT_EQ(ItemCatalog::GetCharacterShowReward(5), ItemCatalog::GetCharacter(Char::MIRUBI));
  EXPECT_EQ(ItemCatalog::GetCharacterShowReward(6), nullptr);
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  // Level 5 gave a reward a moment ago; the selected mode alone turns it off.
  EXPECT_EQ(ItemCatalog::GetCharacterShowReward(5), nullptr);
}

TEST_F(ItemCatalogTest, MalformedConfigurationFallsBackToBuiltInListsAndLogs) {
  // Four ways to be malformed: no JSON, an object where a list belongs, a list of numbers instead
  // of objects, and a list cut off after a comma.
  for (const char* text : {"not json", R"({"type":2})", "[1,2]", R"([{"type":2},)"}) {
    SCOPED_TRACE(text);
    // Emptied on each pass so that the count below belongs to this text alone.
    errors.clear();
    RemoteAppConfig::CONFIG.productItemStr = text;
    RemoteAppConfig::CONFIG.productCharStr2 = text;
    ItemCatalog::Init();
    EXPECT_EQ(ItemCatalog::PRODUCTS.size(), 3u);
    ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 1u);
    EXPECT_EQ(ItemCatalog::CHARACTERS[0]->characterId, Char::RILO);
    // The products and the characters are parsed apart, and each logs its own failure.
    EXPECT_EQ(errors.size(), 2u);
  }
}

TEST_F(ItemCatalogTest, AnEntryNoShopCanSellSpoilsItsWholeListAndIsLogged) {
  struct Case {
    const char* what;
    const char* products;
    const char* characters;
    const char* logged;  // what the error line names
  } cases[] = {
      {"a negative price", R"([{"productId":"a","type":2,"price":30,"power":1},{"productId":"b","type":2,"price":-5}])",
       "", R"(negative or unreadable price in entry "b")"},
      {"an unknown item type", R"([{"productId":"c","type":7,"price":30}])", "", "unknown item type 7"},
      {"a negative amount", R"([{"productId":"d","type":3,"price":40,"bullet":-5}])", "", "negative amount"},
      {"an unknown character", "", R"([{"characterId":0},{"characterId":12,"priceCoin":10}])", "unknown character id 12"},
      {"a character at a negative price", "", R"([{"characterId":0},{"characterId":1,"priceCoin":-300}])",
       "product_char_config: a negative price"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors.clear();
    RemoteAppConfig::CONFIG.productItemStr = c.products;
    RemoteAppConfig::CONFIG.productCharStr2 = c.characters;
    ItemCatalog::Init();
    EXPECT_EQ(ItemCatalog::PRODUCTS.size(), 3u);
    // The built-in power product, not the valid entry "a" from the first case: a half-accepted
    // list would show up here.
    EXPECT_EQ(ItemCatalog::PRODUCTS[0]->productId, "vimbo.item.watchads.power");
    ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 1u);
    // Exactly one line, since the list that was not spoiled has nothing to report.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
  }
}

TEST_F(ItemCatalogTest, RebuildReplacesTheListsButNotRecordsHandedOut) {
  ItemCatalog::Init();
  const auto rilo = ItemCatalog::GetCharacter(Char::RILO);
  RemoteAppConfig::CONFIG.productCharStr2 = R"([{"characterId":0,"name":"Renamed"}])";
  // Rebuilds the characters alone, from the new string. It makes new records and does not edit the
  // old ones.
  ItemCatalog::InitCharacterInfo();
  // The pointer taken earlier keeps its record alive and unchanged. Code that holds one across a
  // rebuild sees the old values and has to look the character up again to get the new name.
  EXPECT_EQ(rilo->name, "Pako");
  EXPECT_EQ(ItemCatalog::GetCharacter(Char::RILO)->name, "Renamed");
}

}  // namespace
