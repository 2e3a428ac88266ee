// The hero's side of contacts, against minimal stand-ins of the other side:
// coins counted once, bricks hit from below only while rising or just
// falling, cling-wall counting, ladders that keep the hero's size, chests,
// and deadly water.
#include "tests/game/game_session_env.h"

#include "foundation/base_behaviour.h"
#include "foundation/handler_list.h"
#include "game/player/player_contact_targets.h"

namespace game_test {
namespace {

struct FixtureCoin : eng::Behaviour, PlayerCollectibleTarget {
  bool collected = false;
  bool IsCollected() const override { return collected; }
  void Collect(bool) override { collected = true; }
};

struct FixtureBrick : eng::Behaviour, PlayerBrickTarget {
  int heads = 0, feet = 0;
  bool IsCollisionAblePlayer(Player&) override { return true; }
  void PlayerHeadCollision(Player&) override { ++heads; }
  void PlayerFootCollision(Player&) override { ++feet; }
  void PlayerOutCollision(Player&) override {}
};

struct FixtureChest : eng::Behaviour, PlayerChestTarget {
  bool eaten = false;
  bool IsEaten() const override { return eaten; }
  int coinCount() const override { return 10; }
  void PlayerEat() override { eaten = true; }
};

TEST_F(GameSessionTest, ACoinCountsOnceAndAChestPaysCoinsAndPoints) {
  PlayUntilReady();
  eng::GameObject* coin = Trigger("Coin", {kStartX + 1.5f, kGroundTop + 0.5f}, {0.5f, 0.5f});
  auto* c = coin->AddBehaviour<FixtureCoin>();
  eng::GameObject* coin2 = Trigger("Coin", {kStartX + 1.5f, kGroundTop + 0.5f}, {0.5f, 0.5f});
  coin2->AddBehaviour<FixtureCoin>()->collected = true;  // taken by the magnet in the same frame
  eng::GameObject* chest = Trigger("ChestCoin", {kStartX + 4, kGroundTop + 0.5f}, {0.5f, 0.5f});
  chest->AddBehaviour<FixtureChest>();
  Frames(70, {eng::Key::Right});
  EXPECT_TRUE(c->collected);
  EXPECT_EQ(game->numCollectedCoin, 11);
  EXPECT_EQ(GameManager::me.coin, 11);
  EXPECT_EQ(game->score, 500);
}

TEST_F(GameSessionTest, ABrickIsHitFromBelowOnlyWhileRisingOrJustFalling) {
  PlayUntilReady();
  eng::GameObject* brick = Trigger("Brick", {kStartX, kGroundTop + 2.2f}, {1, 1});
  auto* b = brick->AddBehaviour<FixtureBrick>();
  Frame({eng::Key::Up});
  int frames = 0;
  while (b->heads == 0 && frames++ < 60) Frame({eng::Key::Up});
  EXPECT_EQ(b->heads, 1);
  EXPECT_FALSE(player()->jump.isTouchJump);  // the jump stops at once
  EXPECT_LE(player()->velocity.y, 0);  // zeroed by the hit, then one frame of gravity

  // Falling for more than 100 ms: not a hit from below.
  player()->jump.isFall = true;
  player()->jump.timeStartFall = AppUtils::CurrentTimeMiliseconds() - 150;
  EXPECT_FALSE(player()->isCollisionTop(*brick));
  player()->jump.timeStartFall = AppUtils::CurrentTimeMiliseconds() - 50;
  EXPECT_TRUE(player()->isCollisionTop(*brick));
}

TEST_F(GameSessionTest, ClingZonesCountAndNeverGoBelowZero) {
  PlayUntilReady();
  player()->ClingWall(true, true);
  player()->ClingWall(true, true);
  player()->ClingWall(false, true);
  EXPECT_EQ(player()->surroundings.numCling, 1);
  EXPECT_TRUE(player()->surroundings.clingInLeft);
  player()->ClingWall(false, true);
  player()->ClingWall(false, true);
  EXPECT_EQ(player()->surroundings.numCling, 0);
}

TEST_F(GameSessionTest, RidingAScaledLadderKeepsTheHeroSizeAndLeavingRestoresIt) {
  PlayUntilReady();
  eng::GameObject* ladder = engine->activeScene().CreateObject("Ladder", levelRoot);
  ladder->SetLocalScale({2, 1, 1});
  const eng::Vec3 before = player()->gameObject().lossyScale();
  player()->InLadder(true, ladder, true);
  EXPECT_EQ(player()->gameObject().parent(), ladder);
  EXPECT_FLOAT_EQ(player()->gameObject().lossyScale().x, before.x);
  player()->InLadder(false, ladder, true);
  EXPECT_EQ(player()->gameObject().parent(), player()->spawnParent());
  EXPECT_FLOAT_EQ(player()->currentScale.x, player()->normalScale.x);
  EXPECT_FLOAT_EQ(player()->gameObject().lossyScale().x, before.x);
}

TEST_F(GameSessionTest, DeadlyWaterKills) {
  PlayUntilReady();
  Trigger("Water", {kStartX + 1.5f, kGroundTop + 0.5f}, {1, 1});
  Frames(30, {eng::Key::Right});
  EXPECT_EQ(game->state, GameState::GAME_OVER);
}

}  // namespace
}  // namespace game_test
