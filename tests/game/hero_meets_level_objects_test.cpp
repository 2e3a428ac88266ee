// The hero and the session against the level's real hazards, water and flag,
// as a player meets them walking right: thorns kill a small hero once and
// end the attempt, the sea makes him swim until he walks out, lava kills
// him before he can swim, and the flag wins the level with its score.
#include "tests/game/game_session_env.h"

#include "engine/physics/character_controller.h"
#include "level/hazards/flag.h"
#include "level/hazards/thorny.h"
#include "level/water/sea_collider.h"

namespace game_test {
namespace {

class HeroMeetsLevelObjects : public GameSessionTest {
 protected:
  /// Holds Right until `done` or `seconds` pass; false on the timeout.
  template <class F>
  bool WalkRightUntil(F done, float seconds = 4) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Frame({eng::Key::Right});
    }
    return done();
  }
  /// A sea zone 6 wide and 3 high standing on the ground at x `centreX`.
  SeaCollider* Sea(float centreX, bool deadly) {
    eng::GameObject* o = engine->activeScene().CreateObject("Sea", levelRoot);
    o->SetTag("SeaCollider");
    o->SetLocalPosition({centreX, kGroundTop + 0.5f, 0});
    o->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    auto* sea = o->AddBehaviour<SeaCollider>();
    sea->isDead = deadly;
    sea->Init(6, 3);
    return sea;
  }
  int rays() const { return player()->controller()->totalHorizontalRays; }
};

TEST_F(HeroMeetsLevelObjects, ThornsKillASmallHeroOnceAndEndTheAttempt) {
  PlayUntilReady();
  eng::GameObject* thorn = Trigger("Thorn", {kStartX + 3, kGroundTop + 0.5f}, {1, 1});
  thorn->AddBehaviour<Thorny>();
  ASSERT_TRUE(WalkRightUntil([&] { return game->numDeath > 0; }));
  Frames(30, {eng::Key::Right});
  EXPECT_EQ(game->numDeath, 1);
  EXPECT_EQ(game->state, GameState::GAME_OVER);
  EXPECT_EQ(player()->state, Player::PlayerState::DIE);
}

TEST_F(HeroMeetsLevelObjects, TheSeaMakesTheHeroSwimUntilHeWalksOut) {
  PlayUntilReady();
  Sea(kStartX + 6, false);
  ASSERT_EQ(rays(), 8);
  ASSERT_TRUE(WalkRightUntil([&] { return player()->surroundings.inSea; })) << "walked into the water";
  EXPECT_EQ(rays(), 4) << "fewer probe rays while swimming";
  ASSERT_TRUE(WalkRightUntil([&] { return !player()->surroundings.inSea; })) << "walked out on the far side";
  EXPECT_GT(pos().x, kStartX + 6);
  EXPECT_EQ(rays(), 8);
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(HeroMeetsLevelObjects, LavaKillsTheHeroBeforeHeCanSwim) {
  PlayUntilReady();
  Sea(kStartX + 6, true);
  bool swam = false;
  ASSERT_TRUE(WalkRightUntil([&] {
    swam = swam || player()->surroundings.inSea;
    return game->numDeath > 0;
  }));
  EXPECT_FALSE(swam);
  EXPECT_EQ(game->state, GameState::GAME_OVER);
}

TEST_F(HeroMeetsLevelObjects, TheFlagWinsTheLevelWithItsScore) {
  PlayUntilReady();
  eng::GameObject* pole = Trigger("Flag", {kStartX + 4, kGroundTop + 2}, {0.5f, 4});
  auto* flag = pole->AddBehaviour<Flag>();
  EXPECT_EQ(game->FlagObject(), pole) << "the flag hands itself to the session";
  ASSERT_TRUE(WalkRightUntil([&] { return game->state != GameState::PLAY; }));
  EXPECT_EQ(game->state, GameState::WIN);
  EXPECT_EQ(game->score, flag->score);
}

}  // namespace
}  // namespace game_test
