// Level 9 as shipped, played headless by scripted positions: what a player
// meets at its first cannon and at its volcano.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/cannon_bullet.h"
#include "enemies/nui_lua_bullet.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

// Opens level 9 without the autopilot, waits until the hero stands in play, then moves him to a
// chosen x and watches the scene while it runs. The shared LevelRun steps the engine, and the hero
// is read afresh from GameManager::game on each call. StandAt has to come before ForSeconds, whose
// callback looks through the live objects after every step. The tests gather flags and extremes
// over the whole watch and judge them only at the end.
constexpr int kLevel = 9;
constexpr float kFrame = 1.f / 60;

class Level9Shooters : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Open(TEST_DATA_DIR, kLevel, /*autoplay=*/false);
    // Gives up after 600 steps, so a level that never gets ready fails the assertion below instead
    // of hanging.
    for (int i = 0; i < 10 * 60 && !Ready(); ++i) run.engine->Step();
    ASSERT_TRUE(Ready());
  }
  bool Ready() const {
    GameScene* g = GameManager::game;
    return g && g->state == GameState::PLAY && g->player && g->player->isGrounded();
  }
  Player& hero() const { return *GameManager::game->player; }
  /// Puts the hero on the ground at `x` and keeps him standing there.
  void StandAt(float x) {
    const eng::Vec3 p = hero().gameObject().position();
    // Half a unit above his present height, at rest; the 20 steps below let him drop onto the
    // ground at the new x.
    hero().gameObject().SetPosition({x, p.y + 0.5f, 0});
    hero().velocity = {};
    for (int i = 0; i < 20; ++i) run.engine->Step();
  }
  template <class F>
  void ForSeconds(float s, F each) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
      run.engine->Step();
      each();
    }
  }
  autopilot_test::LevelRun run;
};

TEST_F(Level9Shooters, TheFirstCannonFiresAlongThePathOverASmallHerosHead) {
  StandAt(36.5f);
  const float heroX = hero().gameObject().position().x;
  bool passedHim = false;
  ForSeconds(5, [&] {
    run.engine->activeScene().ForEach([&](eng::GameObject& o) {
      // Only a ball still in flight counts, and it must be more than one unit beyond him, so one
      // that merely reached him does not pass.
      if (auto* b = o.GetBehaviour<CannonBullet>(); b && b->firing && !b->destroy && o.position().x < heroX - 1)
        passedHim = true;
    });
  });
  EXPECT_TRUE(passedHim) << "a ball flew left past him";
  EXPECT_EQ(GameManager::game->numDeath, 0);
  EXPECT_NE(hero().state, Player::PlayerState::DIE);
}

TEST_F(Level9Shooters, AVolcanoRockClearsItsCraterBeforeItBursts) {
  StandAt(46.5f);
  float craterTop = -1e9f, highest = -1e9f;
  bool burst = false;
  ForSeconds(5, [&] {
    run.engine->activeScene().ForEach([&](eng::GameObject& o) {
      auto* r = o.GetBehaviour<NuiLuaBullet>();
      if (!r) return;
      // The first rock seen fixes the crater height; -1e9 means none seen yet, and later rocks
      // leave it alone.
      if (craterTop < -1e8f) craterTop = o.position().y;
      highest = std::max(highest, o.position().y);
      // A burst shows as a rock that has stopped firing while its object is still active.
      burst = burst || (!r->firing && o.activeInHierarchy());
    });
  });
  ASSERT_GT(craterTop, -1e8f) << "the volcano threw a rock";
  EXPECT_GT(highest, craterTop + 1) << "it rose out of the crater";
  EXPECT_TRUE(burst) << "and burst where it came down";
}

}  // namespace
