// The run report after the autopilot wins a level: its counters are the ones
// the finish stored in the profile (kills, broken bricks, leaves picked up),
// and the JSON carries them with the ids of the stars collected.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/run_report.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

TEST(RunReport, AfterAWinItsCountersAreTheOnesTheProfileStored) {
  for (int level : {1, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    autopilot_test::LevelRun run;
    run.Open(TEST_DATA_DIR, level, true);
    // The profile before any frame: what this run adds is the run's own.
    const int killsBefore = GameManager::me.numKilledEnemy, bricksBefore = GameManager::me.numBreakedBrick;
    const int64_t leavesBefore = GameManager::me.leaf;
    ASSERT_EQ(run.Play(6000), app::RunResult::WIN);
    const app::RunReport report = app::MakeReport(*run.watch, run.frames, 1.0);
    EXPECT_EQ(report.kills, GameManager::me.numKilledEnemy - killsBefore);
    EXPECT_EQ(report.bricks, GameManager::me.numBreakedBrick - bricksBefore);
    EXPECT_EQ(report.leaves, GameManager::me.leaf - leavesBefore);
    EXPECT_EQ(static_cast<int>(report.starIds.size()), report.stars);

    const nlohmann::json j = nlohmann::json::parse(app::ReportJson(report));
    EXPECT_EQ(j.at("kills"), report.kills);
    EXPECT_EQ(j.at("bricks"), report.bricks);
    EXPECT_EQ(j.at("leaves"), report.leaves);
    EXPECT_EQ(j.at("starIds").get<std::vector<int>>(), GameManager::game->GetListStarCollectedId());
  }
}

}  // namespace
