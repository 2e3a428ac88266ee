// The level pools: growth when empty, hand-out and return, reset at a new
// attempt and when the game scene ends, and a pool without a template.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/object_pool.h"
#include "level_test_support.h"

using namespace level_test;

namespace {

using ObjectPools = LevelFixture;

TEST_F(ObjectPools, AnEmptyPoolGrowsSoManyCoinsWork) {
  auto* coins = dynamic_cast<PoolBase*>(ObjectPool::PoolOf(pools->poolCoin));
  ASSERT_NE(coins, nullptr);
  std::vector<Coin*> taken;
  // Each coin gets its own x, so the check on the last one shows that a copy made by growth is
  // placed like the others.
  for (int k = 0; k < 300; ++k) taken.push_back(pools->GetCoin({static_cast<float>(k), 1, 0}));
  for (Coin* c : taken) ASSERT_NE(c, nullptr);
  EXPECT_EQ(coins->activeCount(), 300u);
  // With 300 active and none free, growth has left no spare copies behind.
  EXPECT_EQ(coins->freeCount(), 0u);
  EXPECT_EQ(taken[299]->gameObject().position(), eng::Vec3(299, 1, 0));
  EXPECT_TRUE(taken[0]->gameObject().activeInHierarchy());
}

TEST_F(ObjectPools, ReturnedCopiesAreReusedAndReset) {
  BrickCoin* first = pools->GetBrickCoin({1, 1, 0});
  first->remainCoin = 0;
  first->destroyed = true;
  pools->RemoveBrickCoin(first);
  pools->RemoveBrickCoin(first);  // a second return adds nothing
  EXPECT_FALSE(first->gameObject().activeSelf());
  // Free copies are handed out front first; the returned one went to the back.
  std::vector<BrickCoin*> again;
  // Ten is the number of free copies once the first brick is back: nine others come out before it,
  // and the tenth call returns it. A different starting size for this pool would require changing
  // the count.
  for (int k = 0; k < 10; ++k) again.push_back(pools->GetBrickCoin({2, 2, 0}));
  EXPECT_EQ(again.back(), first);
  EXPECT_EQ(std::count(again.begin(), again.end(), first), 1);
  EXPECT_EQ(first->remainCoin, first->numCoin);
  EXPECT_FALSE(first->destroyed);
  // The id is x * 1000 + y of the new position, so a reused brick must have it worked out again:
  // (1, 1) would have given 1001, (2, 2) gives 2002.
  EXPECT_EQ(first->brickId, 2 * 1000 + 2);
}

TEST_F(ObjectPools, AGrownPoolMakesNothingMoreForTheNextAttempt) {
  auto* pieces = ObjectPool::PoolOf(pools->poolBreakPath);
  int afterFirst = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::vector<BreakPath*> out;
    for (int k = 0; k < 250; ++k) out.push_back(pools->GetBreakPath({}));
    // Every second piece goes back by hand and the other 125 through the reset, so both ways of
    // returning a copy are mixed within one attempt.
    for (size_t k = 0; k < out.size(); k += 2) pools->RemoveBreakPath(out[k]);
    pools->ResetAllPool();
    EXPECT_EQ(pieces->activeCount(), 0u);
    // After a reset the free copies must add up to all copies made. A lost one would force growth
    // in the next attempt, and one listed twice would make the sum too large.
    EXPECT_EQ(pieces->freeCount(), static_cast<size_t>(pieces->copiesMade()));
    if (attempt == 0) afterFirst = pieces->copiesMade();
  }
  EXPECT_GE(afterFirst, 250);
  EXPECT_EQ(pieces->copiesMade(), afterFirst);
}

TEST_F(ObjectPools, ResetAllPoolTakesEveryCopyBack) {
  std::vector<eng::Behaviour*> out{pools->GetCoin({}), pools->GetCoin({}), pools->GetBrickCoin({}),
                                   pools->GetBrickBreak({}), pools->GetBreakPath({}), pools->GetBullet({})};
  pools->ResetAllPool();
  for (auto* b : out) EXPECT_FALSE(b->gameObject().activeInHierarchy());
  for (const eng::ObjectRef* ref : {&pools->poolCoin, &pools->poolBrickCoin, &pools->poolBrickBreak})
    EXPECT_EQ(ObjectPool::PoolOf(*ref)->activeCount(), 0u);
}

TEST_F(ObjectPools, CopiesComeBackInAnyOrderAndOneDestroyedWhileOutIsForgotten) {
  auto* coins = ObjectPool::PoolOf(pools->poolCoin);
  std::vector<Coin*> out;
  for (int k = 0; k < 6; ++k) out.push_back(pools->GetCoin({}));
  const size_t free = coins->freeCount();
  // The order differs from the order of hand-out, taking one from the middle, the first and the
  // last, so removal may not depend on where a copy stands in the active list.
  pools->RemoveCoin(out[2]);
  pools->RemoveCoin(out[0]);
  pools->RemoveCoin(out[5]);
  EXPECT_EQ(coins->activeCount(), 3u);
  EXPECT_EQ(coins->freeCount(), free + 3);
  engine_.activeScene().DestroyImmediate(&out[4]->gameObject());
  pools->ResetAllPool();
  EXPECT_EQ(coins->activeCount(), 0u);
  // Six were out and one was destroyed, so three returned by hand and two by the reset make five.
  // Index 4 is left out of the loop below because its pointer no longer refers to a live object.
  EXPECT_EQ(coins->freeCount(), free + 5) << "the destroyed copy is not freed";
  for (int k : {0, 1, 2, 3, 5}) EXPECT_FALSE(out[k]->gameObject().activeSelf()) << k;
  for (int k = 0; k < 8; ++k) EXPECT_NE(pools->GetCoin({}), nullptr);
  EXPECT_EQ(coins->activeCount(), 8u);
}

TEST_F(ObjectPools, EndingTheGameSceneResetsThePools) {
  // The guard sits in the active scene so that it ends together with it, and this triggers the
  // reset. The coin pointer stays usable afterwards because pooled copies live in the persistent
  // scene.
  engine_.activeScene().CreateObject("Pools guard")->AddBehaviour<PoolResetOnSceneEnd>();
  Coin* coin = pools->GetCoin({3, 3, 0});
  engine_.ResetScene("Next");
  EXPECT_FALSE(coin->gameObject().activeInHierarchy());
  EXPECT_EQ(ObjectPool::INSTANCE.get(), pools);  // the holder itself survives
}

TEST_F(ObjectPools, APoolWithoutTemplateIsLoggedAndDisabled) {
  LogCapture log;
  auto* holder = engine_.activeScene().CreateObject("Lonely pool");
  auto* pool = holder->AddBehaviour<ObjectPoolCoin>();
  // The first request finds no template, logs the error, disables the pool and returns null.
  // Callers must therefore be ready for null, and repeated requests do not flood the log.
  EXPECT_EQ(pool->Activate({}), nullptr);
  EXPECT_TRUE(log.ErrorContains("Lonely pool: no pool prefab defined"));
  EXPECT_FALSE(pool->enabled());
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(pool->Activate({}), nullptr);  // still one error
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
