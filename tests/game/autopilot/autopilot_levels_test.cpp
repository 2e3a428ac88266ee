// The autopilot plays the built-in levels through the real game scene,
// headless with rendering off, and must reach the flag of each without dying.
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
}

INSTANTIATE_TEST_SUITE_P(FirstWorld, AutopilotLevels, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace autopilot_test
