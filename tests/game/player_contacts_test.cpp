// The hero's side of contacts, against bare copies of the other side (a
// coin, a chest, a brick that only counts): coins counted once, one that
// cannot be taken yet paying nothing, bricks hit from below only while
// rising or just falling, cling-wall counting, ladders that keep the hero's
// size, chests, and deadly water.
#include "tests/game/game_session_env.h"

#include "level/bricks/base_brick.h"
#include "level/collectibles/chest_coin.h"
#include "level/collectibles/coin.h"

namespace game_test {
namespace {

/// A brick that takes every head-butt and counts it.
struct CountingBrick : BaseBrick {
  int heads = 0;
  bool IsCollisionAblePlayer(const LevelHero&) override { return true; }
  void HandlerPlayerHeadCollision(LevelHero&) override { ++heads; }
};

TEST_F(GameSessionTest, ACoinCountsOnceAndAChestPaysCoinsAndPoints) {
  PlayUntilReady();
  eng::GameObject* coin = Trigger("Coin", {kStartX + 1.5f, kGroundTop + 0.5f}, {0.5f, 0.5f});
  auto* c = coin->AddBehaviour<Coin>();
  c->score = 0;
  eng::GameObject* coin2 = Trigger("Coin", {kStartX + 1.5f, kGroundTop + 0.5f}, {0.5f, 0.5f});
  coin2->AddBehaviour<Coin>()->isCollected = true;  // taken by the magnet in the same frame
  eng::GameObject* early = Trigger("Coin", {kStartX + 2.5f, kGroundTop + 0.5f}, {0.5f, 0.5f});
  auto* e = early->AddBehaviour<Coin>();
  e->collectAble = false;  // just freed from a brick, for good in this test
  eng::GameObject* chest = Trigger("ChestCoin", {kStartX + 4, kGroundTop + 0.5f}, {0.5f, 0.5f});
  chest->AddBehaviour<ChestCoin>()->numCoin = 10;
  Frames(70, {eng::Key::Right});
  EXPECT_TRUE(c->isCollected);
  EXPECT_FALSE(e->isCollected);
  EXPECT_EQ(game->numCollectedCoin, 11);
  EXPECT_EQ(GameManager::me.coin, 11) << "a coin that cannot be taken yet pays nothing";
  EXPECT_EQ(game->score, 500);
}

TEST_F(GameSessionTest, ABrickIsHitFromBelowOnlyWhileRisingOrJustFalling) {
  PlayUntilReady();
  eng::GameObject* brick = Trigger("Brick", {kStartX, kGroundTop + 2.2f}, {1, 1});
  auto* b = brick->AddBehaviour<CountingBrick>();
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
