// The autopilot plays the built-in levels through the real game scene,
// headless with rendering off, and must reach the flag of each without dying,
// stomping on the way the enemies that may be stomped (the report counts them).
#include <gtest/gtest.h>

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
  EXPECT_EQ(run.Play(kMaxFrames), app::RunResult::WIN) << "level " << GetParam() << " after " << run.frames << " frames";
  ASSERT_NE(GameManager::game, nullptr);
  EXPECT_EQ(GameManager::game->numDeath, 0);
  EXPECT_GT(run.pilot->replans(), 0);
  // Level 1 is passed without a stomp; from level 2 on enemies stand in the way.
  const int kills = app::MakeReport(*run.watch, run.frames, 1).kills;
  EXPECT_EQ(kills, GameManager::game->numKilledEnemy);
  if (GetParam() >= 2) {
    EXPECT_GT(kills, 0) << "level " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(FirstWorld, AutopilotLevels, ::testing::Values(1, 2, 3, 4, 5, 9));

}  // namespace
}  // namespace autopilot_test
