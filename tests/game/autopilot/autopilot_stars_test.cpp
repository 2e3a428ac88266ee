// The autopilot's stars goal plays a level through the real game scene for
// every one of its stars before the flag: it must still win without dying,
// and a star it cannot reach fails the run by level, id and place.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/game_scene.h"
#include "level/collectibles/star.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace autopilot_test {
namespace {

constexpr uint64_t kMaxFrames = 60 * 240;

struct PlacedStar {
  int id;
  eng::Vec2 at;
};

class AutopilotStars : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotStars, FetchesEveryStarThenTheFlag) {
  const int level = GetParam();
  LevelRun run;
  run.Open(TEST_DATA_DIR, level, true);
  run.pilot->goal = autopilot::Autopilot::Goal::Stars;
  std::vector<PlacedStar> stars;
  // The stars are placed with the level, once it is generated.
  const app::RunResult result = run.Play(kMaxFrames, [&](uint64_t frame) {
    if (!stars.empty() || frame % 10 != 0) return;
    run.engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (const Star* s = o.GetBehaviour<Star>(); s && o.activeInHierarchy())
        stars.push_back({s->id, {o.position().x, o.position().y}});
    });
  });
  EXPECT_EQ(result, app::RunResult::WIN) << "level " << level << " after " << run.frames << " frames";
  ASSERT_NE(GameManager::game, nullptr);
  EXPECT_EQ(GameManager::game->numDeath, 0) << "level " << level;
  ASSERT_EQ(stars.size(), 3u) << "level " << level << " places three stars";
  const std::vector<int>& taken = GameManager::game->GetListStarCollectedId();
  for (const PlacedStar& s : stars)
    EXPECT_NE(std::find(taken.begin(), taken.end(), s.id), taken.end())
        << "level " << level << ": star " << s.id << " at (" << s.at.x << ", " << s.at.y << ") not reached";
}

INSTANTIATE_TEST_SUITE_P(FirstWorld, AutopilotStars, ::testing::Values(1, 2, 3, 4, 5, 7, 8, 9, 20));

}  // namespace
}  // namespace autopilot_test
