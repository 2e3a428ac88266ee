// The shop through its real dialogs on the shipped templates: buying with
// enough and too few coins, the video paths, equipping a character and
// seeing it spawn in the next level, the small shop's list, and the
// character offer after a win with its rules.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/player.h"
#include "game/game_scene.h"
#include "level/object_pool.h"
#include "tests/ui/meta_dialogs_env.h"
#include "ui/localization/text_case.h"
#include "ui/meta_features.h"
#include "ui/shop/dialog_character_reward.h"
#include "ui/shop/shop_character_item.h"
#include "ui/shop/shop_item.h"

namespace {

using meta_test::MetaDialogTest;

// The raw strings join into one JSON array. Character 0 has neither price nor product id.
// Character 1 costs 300 coins and lists only level 3 in levelShowRewards, and the coin and offer
// tests below count on exactly these numbers.
constexpr const char* kTwoCharacters =
    R"([{"characterId":0,"name":"Pako"},)"
    R"({"characterId":1,"name":"Luici","productId":"char.luici","priceCoin":300,"numVideo":2,"levelShowRewards":[3]}])";

class ShopDialogsTest : public MetaDialogTest {
 protected:
  // Setting the string changes nothing by itself: InitCharacterInfo rebuilds the catalogue from
  // it. Call this before opening a shop or an offer that should show these two.
  void UseTwoCharacters() {
    RemoteAppConfig::CONFIG.productCharStr2 = kTwoCharacters;
    ItemCatalog::InitCharacterInfo();
  }
  // Returns the first card for the id, skipping cards without character data. ADD_FAILURE records
  // the failure but does not stop the test, so a caller must check for null before using the card.
  ShopCharacterItem* CharacterItem(Constant::CharacterId id) {
    for (ShopCharacterItem* item : DialogShopView::Instance()->characterItems)
      if (item->characterInfo && item->characterInfo->characterId == id) return item;
    ADD_FAILURE() << "no item for character " << static_cast<int>(id);
    return nullptr;
  }
  // Finds a card by product type, not by product id, so with several packs of one type it gives
  // the first in list order. Null comes back with a recorded failure, as in CharacterItem.
  ShopItem* ProductItem(int type) {
    for (ShopItem* item : DialogShopView::Instance()->productItems)
      if (item->productInfo && item->productInfo->type == type) return item;
    ADD_FAILURE() << "no item of type " << type;
    return nullptr;
  }
};

TEST_F(ShopDialogsTest, BuyingPowerWithTooFewAndWithEnoughCoins) {
  // The pack costs 30 coins, so 29 and 30 test both sides of the limit: one coin short is refused,
  // the exact price is accepted and leaves 0.
  SetCoins(29);
  meta_features::OpenShop();
  Seconds(0.5f);
  ShopItem* power = ProductItem(ProductInfo::POWER);
  ASSERT_NE(power, nullptr);
  Click(power->btnBuy.get());
  EXPECT_EQ(ToastText(), "NOT ENOUGH COINS");
  // A refused purchase must touch neither number: the coins stay at 29 and no power item is added.
  EXPECT_EQ(Stored().coin, 29);
  EXPECT_EQ(Stored().power, 0);
  SetCoins(30);
  Click(power->btnBuy.get());
  EXPECT_EQ(Stored().coin, 0);
  EXPECT_EQ(Stored().power, 1);
  // The counts of the open shop follow at once.
  EXPECT_EQ(DialogShopView::Instance()->textCoin.As<eng::UiText>()->text, "0");
  EXPECT_EQ(DialogShopView::Instance()->textPower.As<eng::UiText>()->text, "1");
}

// Four videos are asked for. The first succeeds (count 1), the second fails (still 1), the third
// succeeds (2 of 3, nothing paid), and the fourth is the third success, which pays 5 bullets and
// sets the count back to 0.
TEST_F(ShopDialogsTest, AVideoPathOfThreeVideosPaysOnTheThirdAndAFailedVideoCountsNothing) {
  RemoteAppConfig::CONFIG.productItemStr =
      R"([{"productId":"shop.bullets","type":3,"price":40,"bullet":5,"numVideo":3}])";
  ItemCatalog::InitProductInfo();
  // Mode and level are set because the description passed along with the ad names the selected
  // level, as checked at the end.
  GameManager::selectedMode = Constant::Mode::NORMAL;
  GameManager::selectedLevel = 3;
  meta_features::OpenShop();
  Seconds(0.5f);
  ShopItem* bullets = ProductItem(ProductInfo::BULLET);
  ASSERT_NE(bullets, nullptr);
  // The payout is measured against the count at the start, so the test does not depend on how many
  // bullets a new player has.
  const int before = GameManager::me.bullet;
  bullets->OnWatchVideoClick();
  EXPECT_EQ(bullets->productInfo->watchedVideo, 1);
  ads->watched = false;
  bullets->OnWatchVideoClick();
  EXPECT_EQ(bullets->productInfo->watchedVideo, 1);
  EXPECT_EQ(ToastText(), ToUpperUtf8(Localization::GetTerm("get_reward_fail")));
  ads->watched = true;
  bullets->OnWatchVideoClick();
  EXPECT_EQ(Stored().bullet, before);
  bullets->OnWatchVideoClick();
  EXPECT_EQ(Stored().bullet, before + 5);
  // The count starts over after the payout, so the next pack needs three videos again.
  EXPECT_EQ(bullets->productInfo->watchedVideo, 0);
  // The failed video was requested too, so there are four placements although only three videos
  // counted.
  EXPECT_EQ(ads->placements, std::vector<std::string>(4, "InShop"));
  EXPECT_EQ(ads->descriptions[0], "Level_3,Item_shop.bullets");
}

TEST_F(ShopDialogsTest, BuyingACharacterThenEquippingItSpawnsItInTheNextLevel) {
  UseTwoCharacters();
  // One coin below the price of 300, so the first click must be refused and leave the character
  // locked.
  SetCoins(299);
  meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
  Seconds(0.5f);
  EXPECT_TRUE(DialogShopView::Instance()->viewCharacter->activeSelf());
  ShopCharacterItem* luici = CharacterItem(Constant::CharacterId::LUICI);
  ASSERT_NE(luici, nullptr);
  EXPECT_TRUE(luici->btnCoin->activeSelf());
  EXPECT_FALSE(luici->btnEquip->activeSelf());
  Click(luici->btnCoin.get());
  EXPECT_EQ(ToastText(), "NOT ENOUGH COINS");
  EXPECT_FALSE(GameManager::IsFree(Constant::CharacterId::LUICI));

  // More than the price this time, to show that only the price is taken: 450 - 300 = 150.
  SetCoins(450);
  Click(luici->btnCoin.get());
  EXPECT_TRUE(GameManager::IsFree(Constant::CharacterId::LUICI));
  EXPECT_EQ(Stored().coin, 150);
  // Owned now: only Equip shows.
  EXPECT_FALSE(luici->btnCoin->activeSelf());
  EXPECT_TRUE(luici->btnEquip->activeSelf());
  Click(luici->btnEquip.get());
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Constant::CharacterId::LUICI);
  // Every item redraws: the first character is no longer the equipped one.
  EXPECT_TRUE(luici->btnEquipped->activeSelf());
  EXPECT_TRUE(CharacterItem(Constant::CharacterId::RILO)->btnEquip->activeSelf());

  PressBack();
  Seconds(0.5f);
  ObjectPool::Ensure(*engine);
  GameManager::selectedMode = Constant::Mode::NORMAL;
  GameManager::selectedLevel = 1;
  engine->prefs().SetInt("show_help_game", 1);
  engine->LoadScene("Game");
  // The game object is null until the scene has set it, and its player may still be null after
  // that, so both are checked on each call.
  auto hero = [] { return GameManager::game ? GameManager::game->player.get() : nullptr; };
  // The loop ends as soon as play has begun with a hero present. The limit of 400 frames turns a
  // level that never starts into a failed assertion instead of an endless test.
  for (int i = 0; i < 400 && !(GameManager::game && GameManager::game->state == GameState::PLAY && hero()); ++i)
    engine->Step();
  ASSERT_NE(hero(), nullptr);
  // The name ends in the character's number, so "Player1" proves that the equipped character 1 was
  // spawned and not character 0.
  EXPECT_EQ(hero()->gameObject().name(), "Player1");
}

TEST_F(ShopDialogsTest, TheSmallShopForHeartsListsHeartItemsEvenWhenDisabled) {
  // Of the three products, h1 is a disabled heart pack, p1 a power pack and h3 an enabled heart
  // pack. The heart list must keep h1, drop p1 for its type, and hold the catalogue's order.
  RemoteAppConfig::CONFIG.productItemStr =
      R"([{"productId":"h1","type":12,"price":200,"heart":1,"enable":false},)"
      R"({"productId":"p1","type":2,"price":30,"power":1},{"productId":"h3","type":12,"price":500,"heart":3}])";
  ItemCatalog::InitProductInfo();
  meta_features::OpenShopMini(DialogShopMini::SHOW_HEART_ITEMS);
  Seconds(0.5f);
  const auto& items = DialogShopMiniView::Instance()->items;
  // This has to stop the test on a wrong count, since the next lines index the list directly.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->productInfo->productId, "h1");
  EXPECT_EQ(items[1]->productInfo->productId, "h3");
  EXPECT_TRUE(DialogShopMiniView::Instance()->panelHeart->activeSelf());
  EXPECT_FALSE(DialogShopMiniView::Instance()->panelPower->activeSelf());
}

TEST_F(ShopDialogsTest, ASingleCardStandsInTheMiddleOfTheSmallShopAndALongRowStartsAtTheLeft) {
  // Gives the horizontal centre of a widget from its laid-out rectangle, so a card and its row can
  // be compared although they have different parents.
  auto centreX = [this](eng::GameObject* o) {
    const eng::PixelRect r = engine->ui().RectOf(*o->GetBehaviour<eng::UiRect>());
    return r.x + r.w / 2;
  };
  meta_features::OpenShopMini(DialogShopMini::SHOW_HEART_ITEMS);  // the built-in catalogue has one heart item
  Seconds(0.5f);
  DialogShopMiniView* mini = DialogShopMiniView::Instance();
  ASSERT_EQ(mini->items.size(), 1u);
  eng::GameObject* row = mini->list->parent();
  // One pixel of tolerance allows for rounding in the layout.
  EXPECT_NEAR(centreX(&mini->items[0]->gameObject()), centreX(row), 1.0f);
  PressBack();
  Seconds(0.5f);

  UseTwoCharacters();
  RemoteAppConfig::CONFIG.productItemStr = R"([{"productId":"p1","type":2,"price":30,"power":1},)"
                                           R"({"productId":"p2","type":2,"price":50,"power":2},)"
                                           R"({"productId":"p3","type":2,"price":70,"power":3},)"
                                           R"({"productId":"p4","type":2,"price":90,"power":4}])";
  // The small shop above needed the built-in catalogue, so the four packs are put in only now,
  // before the full shop is opened.
  ItemCatalog::InitProductInfo();
  meta_features::OpenShop();
  Seconds(0.5f);
  DialogShopView* shop = DialogShopView::Instance();
  ASSERT_EQ(shop->productItems.size(), 4u);
  const eng::PixelRect view = engine->ui().RectOf(*shop->listSkill->parent()->GetBehaviour<eng::UiRect>());
  const eng::PixelRect first = engine->ui().RectOf(*shop->productItems[0]->gameObject().GetBehaviour<eng::UiRect>());
  // The limit grows with the card: one 200 pixels wide must begin less than 50 pixels to the right
  // of the view's left edge.
  EXPECT_LT(first.x - view.x, first.w / 4) << "more cards than the view holds: the row scrolls from its left end";
}

// The first half changes one condition at a time, so each null result has a single cause: the
// switch, a video not ready, a level not in the character's list, or the wrong mode. Only with all
// four right is there an offer.
TEST_F(ShopDialogsTest, TheCharacterOfferFollowsItsRules) {
  UseTwoCharacters();
  GameManager::selectedMode = Constant::Mode::NORMAL;
  // Switched off by default, and never without a video.
  EXPECT_EQ(DialogCharacterReward::OfferAfter(3), nullptr);
  RemoteAppConfig::CONFIG.enableCharacterReward = true;
  ads->ready = false;
  EXPECT_EQ(DialogCharacterReward::OfferAfter(3), nullptr);
  ads->ready = true;
  // Level 4 is missing from levelShowRewards, which holds only 3.
  EXPECT_EQ(DialogCharacterReward::OfferAfter(4), nullptr);
  ASSERT_NE(DialogCharacterReward::OfferAfter(3), nullptr);
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  EXPECT_EQ(DialogCharacterReward::OfferAfter(3), nullptr);
  GameManager::selectedMode = Constant::Mode::NORMAL;

  // Collects each result the dialog reports, with -1 standing for a close without a code.
  // Comparing the whole vector later also proves that the callback ran exactly once.
  std::vector<int> codes;
  ASSERT_TRUE(meta_features::OfferCharacterAfter(3, [&](std::optional<int> c) { codes.push_back(c.value_or(-1)); }));
  Seconds(1);
  DialogCharacterRewardView* view = DialogCharacterRewardView::Instance();
  // Cancel hides for 2 s; the Back key cancels meanwhile.
  EXPECT_FALSE(view->btnCancel->activeSelf());
  // Together with the second above, 2.5 s have passed, which is beyond the 2 s for which Cancel
  // stays hidden.
  Seconds(1.5f);
  EXPECT_TRUE(view->btnCancel->activeSelf());
  Click(view->btnGet.get());
  Seconds(3.5f);
  EXPECT_EQ(codes, std::vector<int>{DialogCharacterReward::ACTION_GET});
  // One click on Get both unlocks the character and equips it, without a visit to the shop.
  EXPECT_TRUE(GameManager::IsFree(Constant::CharacterId::LUICI));
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Constant::CharacterId::LUICI);
  EXPECT_EQ(ads->descriptions.back(), "Character_char.luici");
  // Owned: never offered again.
  EXPECT_EQ(DialogCharacterReward::OfferAfter(3), nullptr);
}

TEST_F(ShopDialogsTest, TheBackKeyCancelsTheCharacterOfferBeforeItsButtonShows) {
  UseTwoCharacters();
  std::vector<int> codes;
  // The dialog is created directly, not through OfferAfter, so neither the config switch nor the
  // selected mode has to be set up.
  DialogCharacterReward::Create(ItemCatalog::GetCharacter(Constant::CharacterId::LUICI),
                                [&](std::optional<int> c) { codes.push_back(c.value_or(-1)); })
      ->Show();
  // Half a second is well within the 2 s wait, so the Back key is the way out being tested here,
  // not the button.
  Seconds(0.5f);
  PressBack();
  EXPECT_EQ(codes, std::vector<int>{DialogCharacterReward::ACTION_CANCEL});
  EXPECT_FALSE(GameManager::IsFree(Constant::CharacterId::LUICI));
  // Cancelling must not have requested a video.
  EXPECT_TRUE(ads->placements.empty());
}

}  // namespace
