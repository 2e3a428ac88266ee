// The autopilot swims the sea level through the real game scene: past fish,
// a sea turtle, electric fish, leaping fish and a seahorse to the flag,
// without a death.
#include <gtest/gtest.h>

#include "game/game_scene.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace autopilot_test {
namespace {

TEST(AutopilotSeaLevel, SwimsPastEveryCreatureToTheFlag) {
  LevelRun run;
  run.Open(TEST_DATA_DIR, 8, true);
  EXPECT_EQ(run.Play(60 * 240), app::RunResult::WIN) << "after " << run.frames << " frames";
  ASSERT_NE(GameManager::game, nullptr);
  EXPECT_EQ(GameManager::game->numDeath, 0);
  EXPECT_GT(GameManager::game->timeRemain, 60) << "the time limit leaves room";
}

}  // namespace
}  // namespace autopilot_test
