// The autopilot plays the built-in levels through the real game scene,
// headless with rendering off, and must reach the flag of each without dying,
// stomping on the way the enemies that may be stomped (the report counts them).
#include <gtest/gtest.h>

#include "game/camera/game_camera.h"
#include "game/game_scene.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace autopilot_test {
namespace {

/// Four minutes of play: longer than any of these levels needs.
constexpr uint64_t kMaxFrames = 60 * 240;

class AutopilotLevels : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotLevels, ReachesTheFlag) {
  LevelRun run;
  run.Open(TEST_DATA_DIR, GetParam(), true);
  bool arenaLocked = false;
  const auto watchArena = [&](uint64_t) {
    const GameScene* game = GameManager::game;
    arenaLocked = arenaLocked || (game && game->hasBoss && game->gameCamera && game->gameCamera->fixCamera);
  };
  EXPECT_EQ(run.Play(kMaxFrames, watchArena), app::RunResult::WIN)
      << "level " << GetParam() << " after " << run.frames << " frames";
  ASSERT_NE(GameManager::game, nullptr);
  EXPECT_EQ(GameManager::game->numDeath, 0);
  EXPECT_GT(run.pilot->replans(), 0);
  // Level 1 is passed without a stomp; from level 2 on enemies stand in the way.
  const int kills = app::MakeReport(*run.watch, run.frames, 1).kills;
  EXPECT_EQ(kills, GameManager::game->numKilledEnemy);
  if (GetParam() >= 2) {
    EXPECT_GT(kills, 0) << "level " << GetParam();
  }
  if (GetParam() == 20) {
    // The boss level: the arena locked the camera, and the dragon fell before the flag.
    EXPECT_TRUE(arenaLocked);
    EXPECT_FALSE(GameManager::game->hasBoss);
  }
}

INSTANTIATE_TEST_SUITE_P(FirstWorld, AutopilotLevels, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 20));

}  // namespace
}  // namespace autopilot_test
