// The small shop where a stored item runs out, on level 1 as a player meets
// it: a tap on a HUD item button with none left and too few coins opens the
// shop of that item over a paused game; buying there shows the new count on
// the HUD at once (through the bus, with the shop still open); closing the
// shop uses the item just bought and play resumes.
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/skills/use_skill_item.h"
#include "level/object_pool.h"
#include "progress/item_catalog.h"
#include "tests/game/game_session_env.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/shop/dialog_shop_mini.h"
#include "ui/shop/shop_item.h"

namespace {

class ShopMiniInLevelTest : public game_test::GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    ItemCatalog::Init();  // the built-in packs: 1 power item for 30 coins, 5 bullets for 40
    ObjectPool::Ensure(*engine);
    game->levelSource = nullptr;  // the shipped level 1
    GameManager::me.power = 0;
    GameManager::me.bullet = 0;
    PlayUntilReady();
  }
  /// A HUD widget: an object found by name, or a path under one ("ViewCoin/Text").
  eng::GameObject* Hud(const std::string& path) const {
    const size_t slash = path.find('/');
    eng::GameObject* top = engine->activeScene().Find(path.substr(0, slash));
    eng::GameObject* found = top && slash != std::string::npos ? top->FindChild(path.substr(slash + 1)) : top;
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  std::string HudText(const std::string& path) const {
    eng::GameObject* o = Hud(path);
    return o ? o->GetBehaviour<eng::UiText>()->text : "";
  }
  void Tap(eng::GameObject* widget) { dialog_test::ClickWidget(*engine, widget); }
};

TEST_F(ShopMiniInLevelTest, AnItemWithNoneLeftOpensItsShopOverAPausedGameAndTheItemBoughtIsUsedOnClosing) {
  struct Case {
    const char* button;
    DialogShopMini::ShowOption panel;
    int64_t price;
    const char* countAfter;  // what the HUD button shows once bought
    bool bulletMode;
  } cases[] = {
      {"ButtonUsePower", DialogShopMini::SHOW_POWER_ITEMS, 30, "1", false},
      {"ButtonUseBullet", DialogShopMini::SHOW_BULLET_ITEMS, 40, "5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GameManager::me.power = 0;
    GameManager::me.bullet = 0;
    GameManager::me.coin = c.price - 1;  // short of the pack the button would buy by itself
    game->RestartGame();
    PlayUntilReady();
    game->numBullet = 0;
    const std::string button = c.button;

    Tap(Hud(button));
    ASSERT_TRUE(DialogShopMiniView::IsAwake());
    DialogShopMiniView* shop = DialogShopMiniView::Instance();
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(game->state, GameState::PAUSE);
    EXPECT_EQ(shop->data->showOption, c.panel);
    ASSERT_EQ(shop->items.size(), 1u);
    const float heroX = pos().x;
    Frames(30, {eng::Key::Right});
    EXPECT_EQ(pos().x, heroX) << "the hero waits while the shop is open";

    GameManager::me.coin = c.price;
    Tap(shop->items[0]->btnBuy.get());
    EXPECT_EQ(GameManager::me.coin, 0);
    EXPECT_EQ(HudText(button + "/Num/Text"), c.countAfter) << "the HUD counts what was bought before the shop closes";
    EXPECT_TRUE(Hud(button + "/Num")->activeSelf());
    EXPECT_FALSE(Hud(button + "/Add")->activeSelf());
    EXPECT_EQ(HudText("ViewCoin/Text"), "0");

    Tap(shop->btnClose.get());
    Frames(30);
    EXPECT_FALSE(DialogManager::showingDialog);
    EXPECT_EQ(game->state, GameState::PLAY);
    EXPECT_TRUE(player()->powerUps.isBig) << "the item bought is used as the tap asked";
    EXPECT_EQ(player()->powerUps.isBullet, c.bulletMode);
    Frames(20, {eng::Key::Right});
    EXPECT_GT(pos().x, heroX) << "play resumes";
  }
}

TEST_F(ShopMiniInLevelTest, ClosingTheShopWithoutBuyingResumesPlayAndUsesNothing) {
  GameManager::me.coin = 0;
  Tap(Hud("ButtonUsePower"));
  ASSERT_TRUE(DialogShopMiniView::IsAwake());
  ASSERT_EQ(game->state, GameState::PAUSE);
  // The Back key closes the shop, not the level: no pause dialog follows.
  Frame({eng::Key::Escape});
  Frames(30);
  EXPECT_EQ(game->state, GameState::PLAY);
  EXPECT_FALSE(DialogManager::showingDialog);
  EXPECT_FALSE(player()->powerUps.isBig);
  EXPECT_TRUE(Hud("ButtonUsePower/Add")->activeSelf());
}

}  // namespace
