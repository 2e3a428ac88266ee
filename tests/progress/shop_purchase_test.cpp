// Coin purchases and video rewards of the shop against the real profile
// store: what is stored afterwards (read back from the store, not from memory),
// what is refused, and that a change the store refuses leaves nothing behind.
#include <gtest/gtest.h>

#include <stdexcept>

#include "progress/profile_transaction.h"
#include "progress/shop_purchase.h"
#include "tests/progress/progress_test_env.h"

namespace {

class ShopPurchaseTest : public progress_test::ProgressTest {
 protected:
  void SetUp() override {
    // Loads the profile first (a new one, as the store starts empty) and then the built-in
    // catalogue that Power() looks in.
    GameManager::Init();
    ItemCatalog::Init();
  }
  // Parses the protected copy in the store, so a change made only in memory does not show. With
  // nothing saved the text is empty and the parse throws, so a save must come first.
  static User Stored() { return User::FromJson(nlohmann::json::parse(AntiCheatPref::GetString("pref_me", ""))); }
  static std::shared_ptr<ProductInfo> Power() { return ItemCatalog::GetProduct(ProductInfo::POWER); }
};

TEST_F(ShopPurchaseTest, CoinPurchaseNeedsTheWholePriceAndStoresCoinsAndGoodsTogether) {
  struct Case { int64_t coins; PurchaseResult result; int64_t coinsAfter; int powerAfter; };
  // The power item costs 30: 29 coins buy nothing, 30 leave 0 and 95 leave 65.
  for (const Case c : {Case{29, PurchaseResult::NOT_ENOUGH_COIN, 29, 0}, Case{30, PurchaseResult::DONE, 0, 1},
                       Case{95, PurchaseResult::DONE, 65, 1}}) {
    SCOPED_TRACE(c.coins);
    GameManager::me.coin = c.coins;
    GameManager::me.power = 0;
    GameManager::me.SaveToLocal();
    // Created after the set-up save and destroyed with each pass, so it holds just this purchase's
    // events.
    progress_test::EventRecorder events;
    EXPECT_EQ(shop_purchase::BuyProduct(*Power()), c.result);
    const User stored = Stored();
    EXPECT_EQ(stored.coin, c.coinsAfter);
    EXPECT_EQ(stored.power, c.powerAfter);
    EXPECT_EQ(GameManager::me, stored);
    if (c.result == PurchaseResult::DONE) {
      // The four numbers are power, bullets, hearts and leaves; the goods are announced before the
      // coins.
      EXPECT_EQ(events.lines, (std::vector<std::string>{"UPDATE_BUY 1,0,0,0", "UPDATE_COIN"}));
    } else {
      EXPECT_TRUE(events.lines.empty());
    }
  }
}

TEST_F(ShopPurchaseTest, AFractionOfACoinIsNeverGivenAway) {
  auto leaf = std::make_shared<ProductInfo>();
  leaf->productId = "shop.leaf";
  leaf->type = ProductInfo::LEAF;
  // The price counts as 30 whole coins: 29 is refused, and 30 leaves 0 rather than half a coin
  // rounded in the buyer's favour.
  leaf->price = 29.5;
  leaf->leaf = 2;
  ItemCatalog::PRODUCTS.push_back(leaf);
  GameManager::me.coin = 29;
  EXPECT_EQ(shop_purchase::BuyProduct(*leaf), PurchaseResult::NOT_ENOUGH_COIN);
  GameManager::me.coin = 30;
  EXPECT_EQ(shop_purchase::BuyProduct(*leaf), PurchaseResult::DONE);
  EXPECT_EQ(Stored().coin, 0);
  // A new profile starts with 3 leaves and the purchase adds 2.
  EXPECT_EQ(Stored().leaf, 5);
}

TEST_F(ShopPurchaseTest, AnItemTheCatalogueNoLongerListsIsRefusedWithoutSpending) {
  const auto held = Power();  // a shop item still on screen
  // The right side is evaluated before the assignment, so the heart item is still found in the old
  // list. The pointer in held keeps the power item alive afterwards.
  ItemCatalog::PRODUCTS = {ItemCatalog::GetProduct(ProductInfo::HEART)};
  GameManager::me.coin = 500;
  GameManager::me.SaveToLocal();
  EXPECT_EQ(shop_purchase::BuyProduct(*held), PurchaseResult::NOT_IN_CATALOGUE);
  EXPECT_EQ(Stored().coin, 500);
  EXPECT_EQ(Stored().power, 0);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ShopPurchaseTest, VideoRewardsGiveTheirTypesGoodsAndTheVideoItemFiftyCoins) {
  auto video = std::make_shared<ProductInfo>();
  video->type = ProductInfo::WATCH_VIDEO;
  // Ignored by the reward, which is a fixed 50 for this type.
  video->coin = 999;
  auto reveal = std::make_shared<ProductInfo>();
  reveal->type = ProductInfo::SHOW_HIDDEN_BLOCK;
  EXPECT_EQ(shop_purchase::GrantVideoReward(*video), 50);
  EXPECT_EQ(shop_purchase::GrantVideoReward(*ItemCatalog::GetProduct(ProductInfo::BULLET)), 5);
  EXPECT_EQ(shop_purchase::GrantVideoReward(*reveal), 0);
  const User stored = Stored();
  EXPECT_EQ(stored.coin, 50);
  // 5 from the new profile plus the 5 just granted.
  EXPECT_EQ(stored.bullet, 10);
  EXPECT_EQ(stored.showHiddenBlock, 0);
}

TEST_F(ShopPurchaseTest, BuyingACharacterTakesItsPriceAndOwnsItInOneStep) {
  auto luici = std::make_shared<CharacterInfo>();
  luici->characterId = Constant::CharacterId::LUICI;
  luici->name = "Luici";
  luici->priceCoin = 300;
  ItemCatalog::CHARACTERS.push_back(luici);
  GameManager::me.coin = 299;
  EXPECT_EQ(shop_purchase::BuyCharacter(*luici), PurchaseResult::NOT_ENOUGH_COIN);
  EXPECT_FALSE(GameManager::IsFree(Constant::CharacterId::LUICI));
  GameManager::me.coin = 400;
  EXPECT_EQ(shop_purchase::BuyCharacter(*luici), PurchaseResult::DONE);
  EXPECT_TRUE(GameManager::IsFree(Constant::CharacterId::LUICI));
  EXPECT_TRUE(luici->isFree);
  // 400 minus 300. The 100 left would not pay the price again, so the second purchase can succeed
  // only if ownership is checked before the coins.
  EXPECT_EQ(Stored().coin, 100);
  // Owned: a second purchase spends nothing.
  EXPECT_EQ(shop_purchase::BuyCharacter(*luici), PurchaseResult::DONE);
  EXPECT_EQ(Stored().coin, 100);
}

TEST_F(ShopPurchaseTest, AChangeTheStoreRefusesIsUndoneInMemoryToo) {
  GameManager::me.coin = 100;
  GameManager::me.SaveToLocal();
  progress_test::EventRecorder events;
  const bool stored = profile_transaction::Run("test change", [] {
    GameManager::me.UpdateCoin(-60);
    GameManager::SetFree(Constant::CharacterId::MONGA, true);
    // Thrown after both changes were made, as a failing write would be, so Run has real work to
    // undo; it swallows the exception and returns false.
    throw std::runtime_error("disk full");
  });
  EXPECT_FALSE(stored);
  EXPECT_EQ(GameManager::me.coin, 100);
  EXPECT_EQ(Stored().coin, 100);
  EXPECT_FALSE(GameManager::IsFree(Constant::CharacterId::MONGA));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("test change"), std::string::npos);
  // The views are told to redraw the values now back in place.
  EXPECT_EQ(events.lines.back(), "UPDATE_FREE_SPIN");
}

}  // namespace
