// The hero's weapon in the real game scene on the flat fixture level, with
// the shipped bullet and enemy templates: each bullet kind's flight and hit,
// the bullets of an attempt, the fire-for-coins button, the armoured turtle
// and a bullet type the store names that does not exist.
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "foundation/pref_keys.h"
#include "game/player/weapon.h"
#include "level/bullets/boomerang_bullet.h"
#include "level/bullets/bullet.h"
#include "progress/game_manager.h"
#include "tests/game/game_session_env.h"
#include "tests/game/recording_dialogs.h"
#include "tests/level/level_test_support.h"
#include "ui/widgets/base_button.h"

namespace game_test {
namespace {

// Fires the hero's weapon by key press or by the paid button and follows the resulting bullets
// through the scene. A test picks the bullet kind with Equip, enters play with Ready, which sets
// bullets and coins, and then reads Flying after each step. Ammunition and coins live in the
// session and in GameManager::me, so Ready sets them anew for each test. Dialogs go to a recorder
// installed for the length of the test, which lets a refused payment be checked by the toast it
// asks for.
class WeaponScenario : public GameSessionTest {
 protected:
  void SetUp() override {
    groundEnd = 80;
    GameSessionTest::SetUp();
    previous_ = SessionDialogs::current;
    SessionDialogs::current = &dialogs;
  }
  void TearDown() override {
    // The recorder is a member of this fixture, so the global pointer must let go of it before the
    // fixture is destroyed.
    SessionDialogs::current = previous_;
    GameSessionTest::TearDown();
  }
  Enemy* Place(const std::string& name, float x) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/" + name, levelRoot);
    o->SetPosition({x, kGroundTop + 0.5f, 0});
    return o->GetBehaviour<Enemy>();
  }
  void Equip(Constant::BulletId id) { engine->prefs().SetInt(pref_keys::kBulletEquipped, static_cast<int>(id)); }
  /// The bullets in flight (active objects carrying a Bullet).
  std::vector<Bullet*> Flying() const {
    // The pointers are raw and describe this moment only; a test that follows a bullet across
    // frames keeps a handle or checks Flying again before using it.
    std::vector<Bullet*> out;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (auto* b = o.GetBehaviour<Bullet>(); b && o.activeInHierarchy()) out.push_back(b);
    });
    return out;
  }
  /// Ready to play with `bullets` bullets and `coins` coins.
  void Ready(int bullets, int coins) {
    PlayUntilReady();
    GameManager::me.coin = coins;
    // Cleared first, so the attempt holds exactly `bullets` whatever it began with.
    game->numBullet = 0;
    game->UpdateBullet(bullets);
  }
  RecordingDialogs dialogs;
  SessionDialogs* previous_ = nullptr;
};

struct KindCase {
  const char* name;
  Constant::BulletId id;
  float enemyAt;   ///< units right of the hero
};

class EachBulletKind : public WeaponScenario, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachBulletKind, OneShotFliesToTheMushroomKillsItAndIsGone) {
  const KindCase c = GetParam();
  Equip(c.id);
  Ready(3, 0);
  eng::Handle<Enemy> target = Place("EnemyNam", pos().x + c.enemyAt);
  // A few frames for the mushroom to start, as the test needs it running before the shot.
  Frames(3);
  ASSERT_TRUE(target->running);
  // B is held for a single frame, so exactly one bullet leaves and the count drops from 3 to 2.
  Frame({eng::Key::B});
  EXPECT_EQ(game->numBullet, 2) << "one bullet taken";
  ASSERT_EQ(Flying().size(), 1u);
  const int kind = Flying()[0]->bulletId;
  EXPECT_EQ(kind, static_cast<int>(c.id));
  for (int i = 0; i < 120 && !target->died; ++i) Frame();
  EXPECT_TRUE(target->died) << c.name;
  EXPECT_EQ(game->numKilledEnemy, 1);
  Frames(150);  // explosions fade, boomerangs come home
  EXPECT_TRUE(Flying().empty()) << c.name << " went away";
  EXPECT_EQ(game->numDeath, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachBulletKind,
                         ::testing::Values(KindCase{"Bomb", Constant::BulletId::BOMB, 5},
                                           KindCase{"Dart", Constant::BulletId::DART, 6},
                                           KindCase{"Boomerang", Constant::BulletId::BOOMERANG, 6},
                                           KindCase{"Rainbow", Constant::BulletId::RAINBOW, 6.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponScenario, ADartPassesWallsAndIsGoneTwentyUnitsOut) {
  Equip(Constant::BulletId::DART);
  Ready(1, 0);
  // Stands 4 units out, far short of the dart's 20, so a dart stopped by it would fail the lower
  // bound of 19.
  Solid("Wall", {pos().x + 4, kGroundTop + 1}, {1, 4});
  Frame({eng::Key::B});
  ASSERT_EQ(Flying().size(), 1u);
  eng::Handle<Bullet> dart = Flying()[0];
  const float heroX = pos().x;
  float farthest = 0;
  for (int i = 0; i < 120 && dart && dart->gameObject().activeInHierarchy(); ++i) {
    // Measured before the step, because the dart may be gone after it; the last value kept is its
    // position just before it vanished, hence the margin of one unit around 20.
    farthest = dart->gameObject().position().x - heroX;
    Frame();
  }
  EXPECT_GT(farthest, 19) << "through the wall";
  EXPECT_LT(farthest, 21);
  EXPECT_TRUE(Flying().empty());
}

TEST_F(WeaponScenario, ABoomerangHitsOnTheWayOutAndComesHome) {
  Equip(Constant::BulletId::BOOMERANG);
  Ready(1, 0);
  Frame({eng::Key::B});
  ASSERT_EQ(Flying().size(), 1u);
  auto* boomerang = dynamic_cast<BoomerangBullet*>(Flying()[0]);
  ASSERT_NE(boomerang, nullptr);
  float farthest = 0;
  bool turned = false;
  // There was a single bullet to fire, so a non-empty Flying means this boomerang is still active
  // and the raw pointer can be read.
  for (int i = 0; i < 120 && !Flying().empty(); ++i) {
    farthest = std::max(farthest, boomerang->gameObject().position().x - pos().x);
    // isPush is true on the way out and drops when it turns back.
    turned = turned || !boomerang->isPush;
    Frame();
  }
  EXPECT_TRUE(turned);
  // 30 units/s slowed by 60 units/s^2 turns 7.5 units out.
  EXPECT_NEAR(farthest, 7.5f, 0.8f);
  EXPECT_TRUE(Flying().empty()) << "caught by the hero";
}

TEST_F(WeaponScenario, ABombRollsIntoAWallUntilItStallsAndExplodes) {
  Equip(Constant::BulletId::BOMB);
  Ready(1, 0);
  // The wall's near face is 2.5 units away, so the bomb is stopped early and has most of the 160
  // frames below to stall, explode and fade.
  Solid("Wall", {pos().x + 3, kGroundTop + 1}, {1, 2});
  Frame({eng::Key::B});
  ASSERT_EQ(Flying().size(), 1u);
  Frames(90);
  Frames(70);
  EXPECT_TRUE(Flying().empty()) << "exploded at the wall and went back to its pool";
}

TEST_F(WeaponScenario, NothingFliesWhileTheGameIsPaused) {
  Equip(Constant::BulletId::DART);
  Ready(1, 0);
  Frame({eng::Key::B});
  ASSERT_EQ(Flying().size(), 1u);
  const float x = Flying()[0]->gameObject().position().x;
  // Only the state is changed, with no dialog opened, so it alone must freeze the bullet.
  game->state = GameState::PAUSE;
  Frames(20);
  EXPECT_FLOAT_EQ(Flying()[0]->gameObject().position().x, x);
  game->state = GameState::PLAY;
}

TEST_F(WeaponScenario, TheFireButtonShootsOnlyWhileBulletsLastAndCoinsStayUntouched) {
  Ready(1, 100);
  Frame({eng::Key::B});
  EXPECT_EQ(game->numBullet, 0);
  EXPECT_EQ(GameManager::me.coin, 100) << "a bullet shot costs no coins";
  Frames(70);
  // The first shot may still be in the air, so the count is compared with this one and not with
  // zero.
  const size_t before = Flying().size();
  Frame({eng::Key::B});
  EXPECT_EQ(Flying().size(), before) << "no bullets left: the fire button fires nothing";
  EXPECT_EQ(GameManager::me.coin, 100);
}

struct PriceCase {
  int coins;
  bool fires;
};

class FireForCoins : public WeaponScenario, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(FireForCoins, ChargesThePricePerShotOnlyWhenItCanPay) {
  const PriceCase c = GetParam();
  Ready(0, c.coins);
  // The coin amounts in the cases are built around this price; if it changes, stop here instead of
  // failing in confusing ways below.
  ASSERT_EQ(game->coinFire, 30);
  player()->FirePriceClick();
  Frame();
  // A paid shot must not raise a dialog, and a refused one must leave the coins alone and show
  // exactly one toast.
  if (c.fires) {
    EXPECT_EQ(GameManager::me.coin, c.coins - 30);
    EXPECT_EQ(Flying().size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
  } else {
    EXPECT_EQ(GameManager::me.coin, c.coins);
    EXPECT_TRUE(Flying().empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], "Toast not_enough_coin");
  }
}

// 30 pays exactly and leaves 0, 29 is one coin short, and 95 leaves 65, which shows that one click
// buys one shot and not three.
INSTANTIATE_TEST_SUITE_P(Coins, FireForCoins,
                         ::testing::Values(PriceCase{30, true}, PriceCase{29, false}, PriceCase{95, true}));

TEST_F(WeaponScenario, ThePaidButtonTakesOverWhenTheLastBulletGoesAndCannotBePaid) {
  // One bullet, and 10 coins against a price of 30, so after the shot neither way of firing is
  // open.
  Ready(1, 10);
  ASSERT_NE(game->btnFire, nullptr);
  ASSERT_NE(game->btnFireForCoin, nullptr);
  EXPECT_TRUE(game->btnFire->gameObject().activeSelf());
  Frame({eng::Key::B});
  EXPECT_EQ(Flying().size(), 1u) << "the last bullet is fired";
  // The buttons have swapped by the end of the very frame that fired the last bullet.
  EXPECT_FALSE(game->btnFire->gameObject().activeSelf());
  EXPECT_TRUE(game->btnFireForCoin->gameObject().activeSelf());
  EXPECT_FALSE(player()->powerUps.isBullet) << "10 coins do not pay a shot";
}

TEST_F(WeaponScenario, TheArmouredTurtleShrugsOffBulletsAndTheNextOneDoesNot) {
  Equip(Constant::BulletId::DART);
  // Two bullets, one for each turtle.
  Ready(2, 0);
  eng::Handle<Enemy> armoured = Place("EnemyRuaAoGiap", pos().x + 5);
  Frames(3);
  Frame({eng::Key::B});
  Frames(40);
  EXPECT_FALSE(armoured->died) << "bullet-proof";
  EXPECT_EQ(game->numKilledEnemy, 0);
  // Taken away so that it cannot stop the second dart on its way to the plain turtle placed at the
  // same distance.
  engine->activeScene().Destroy(&armoured->gameObject());
  eng::Handle<Enemy> plain = Place("EnemyRua", pos().x + 5);
  Frames(3);
  Frame({eng::Key::B});
  for (int i = 0; i < 40 && !plain->died; ++i) Frame();
  EXPECT_TRUE(plain->died);
}

TEST_F(WeaponScenario, AnUnknownBulletTypeFiresTheBombWithOneLoggedLine) {
  engine->prefs().SetInt(pref_keys::kBulletEquipped, 7);
  // Capturing starts before play does, so a line logged while the level gets ready is counted as
  // well.
  level_test::LogCapture log;
  Ready(2, 0);
  Frame({eng::Key::B});
  Frames(40);
  Frame({eng::Key::B});
  ASSERT_FALSE(Flying().empty());
  for (Bullet* b : Flying()) EXPECT_EQ(b->bulletId, 0);
  int lines = 0;
  // Adds one for each error that names the preference; other errors do not disturb the count, and
  // a line per shot would make it 2.
  for (const std::string& e : log.errors) lines += e.find("pref_bullet_equipped") != std::string::npos;
  EXPECT_EQ(lines, 1) << "said once";
}

}  // namespace
}  // namespace game_test
