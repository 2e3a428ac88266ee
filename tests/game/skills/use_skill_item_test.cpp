// The stored-item buttons of the HUD on level 1, tapped as a finger would:
// a power item makes the hero big and spends one; with none stored a tap
// buys a pack when the coins reach its price and uses it at once; short of
// coins the small shop is asked for, which opens, pauses the game and uses
// the item it sold on closing. The bullet item gives bullet mode only while the attempt has
// bullets, and spends none.
#include "tests/game/game_session_env.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/skills/use_skill_item.h"
#include "level/object_pool.h"
#include "progress/item_catalog.h"
#include "tests/game/recording_dialogs.h"

namespace game_test {
namespace {

class UseSkillItemTest : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    ItemCatalog::Init();  // the built-in packs: 1 power item for 30 coins, 5 bullets for 40
    ObjectPool::Ensure(*engine);
    game->levelSource = nullptr;
    GameManager::me.power = 0;
    PlayUntilReady();
  }
  void Tap(const char* button) {
    const eng::PixelRect r = engine->activeScene().Find(button)->GetBehaviour<eng::UiRect>()->screenRect();
    eng::Input& in = engine->input();
    in.InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, true);
    engine->Step();
    in.InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, false);
    engine->Step();
    in.RemoveInjectedPointer(1);
  }
  std::string Count(const char* button) const {
    return engine->activeScene().Find("ViewButton/" + std::string(button) + "/Num/Text")->GetBehaviour<eng::UiText>()->text;
  }
  bool Shows(const std::string& path) const { return engine->activeScene().Find(path)->activeSelf(); }
};

TEST_F(UseSkillItemTest, APowerItemMakesTheHeroBigAndSpendsOne) {
  struct Case {
    const char* what;
    int power;
    int64_t coins;
    bool big;
    int powerAfter;
    int64_t coinsAfter;
  } cases[] = {
      {"one stored", 2, 0, true, 1, 0},
      {"none stored, coins for a pack", 0, 35, true, 0, 5},
      {"none stored, coins short of a pack", 0, 29, false, 0, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::me.power = 0;  // else the ready sequence starts the hero big with one
    game->RestartGame();
    PlayUntilReady();
    ASSERT_FALSE(player()->powerUps.isBig);
    GameManager::me.power = c.power;
    GameManager::me.coin = c.coins;
    game->useSkillItemPower->ShowNum();
    Tap("ButtonUsePower");
    Frames(3);
    EXPECT_EQ(player()->powerUps.isBig, c.big);
    EXPECT_EQ(GameManager::me.power, c.powerAfter);
    EXPECT_EQ(GameManager::me.coin, c.coinsAfter);
    EXPECT_EQ(Shows("ViewButton/ButtonUsePower/Add"), c.powerAfter == 0) << "the buy badge shows when none is left";
    if (c.powerAfter > 0) {
      EXPECT_EQ(Count("ButtonUsePower"), std::to_string(c.powerAfter));
    }
    // Short of a pack, the small shop opens over a paused game.
    EXPECT_EQ(game->state, c.big ? GameState::PLAY : GameState::PAUSE);
  }
}

TEST_F(UseSkillItemTest, ItsKeyUsesTheItemAsATapWould) {
  GameManager::me.power = 0;
  game->RestartGame();
  PlayUntilReady();
  GameManager::me.power = 2;
  Frame({eng::Key::Digit2});
  Frames(3);
  EXPECT_TRUE(player()->powerUps.isBig);
  EXPECT_EQ(GameManager::me.power, 1);
  Frame({eng::Key::Digit1});  // the bullet item's key spends no power item
  Frames(3);
  EXPECT_EQ(GameManager::me.power, 1);
}

TEST_F(UseSkillItemTest, TheBulletItemNeedsBulletsInTheAttemptAndSpendsNone) {
  GameManager::me.bullet = 4;
  game->numBullet = 0;
  Tap("ButtonUseBullet");
  EXPECT_FALSE(player()->powerUps.isBig) << "no bullets in the attempt: nothing happens";
  game->numBullet = 3;
  Tap("ButtonUseBullet");
  Frames(2);
  EXPECT_TRUE(player()->powerUps.isBig);
  EXPECT_TRUE(player()->powerUps.isBullet);
  EXPECT_EQ(game->numBullet, 3);
  EXPECT_EQ(GameManager::me.bullet, 4);
  EXPECT_EQ(Count("ButtonUseBullet"), "4");
}

TEST_F(UseSkillItemTest, TheSmallShopPausesTheGameAndTheItemItSoldIsUsedOnClosing) {
  RecordingDialogs dialogs;
  dialogs.shopMini = engine->activeScene().CreateObject("ShopMini");
  SessionDialogs* previous = SessionDialogs::current;
  SessionDialogs::current = &dialogs;
  GameManager::me.coin = 0;
  Tap("ButtonUsePower");
  ASSERT_EQ(dialogs.shown, std::vector<std::string>{"ShopMini 0"});
  EXPECT_EQ(game->state, GameState::PAUSE);
  GameManager::me.BuyPower(1);  // bought in the shop
  dialogs.Answer(0);
  Frames(2);
  EXPECT_EQ(game->state, GameState::PLAY);
  EXPECT_TRUE(player()->powerUps.isBig);
  EXPECT_EQ(GameManager::me.power, 0);
  SessionDialogs::current = previous;
}

TEST_F(UseSkillItemTest, ItemsAreNotSpentOutsidePlay) {
  GameManager::me.power = 1;
  game->SetState(GameState::GAME_OVER);
  game->useSkillItemPower->Click();
  EXPECT_EQ(GameManager::me.power, 1);
  EXPECT_FALSE(player()->powerUps.isBig);
}

}  // namespace
}  // namespace game_test
