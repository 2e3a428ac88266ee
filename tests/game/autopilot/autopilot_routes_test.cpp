// The look-ahead's picture of the moving ladders against the real ones on
// the shipped levels: a piece's route is read once, and where the look-ahead
// puts the piece any number of frames on must be where the game has moved it
// by then, stops and turns included. A look-ahead that drifts from its lift
// plans landings beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "game/autopilot/mover_hints.h"
#include "level/platforms/ladder_ob.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace autopilot_test {
namespace {

/// Past the ready sequence: every ladder on a route is running.
constexpr int kReadyFrames = 200;
/// Frames followed: several legs and turns of every lift of these levels.
constexpr int kFollowFrames = 400;

class RouteLookAhead : public ::testing::TestWithParam<int> {};

TEST_P(RouteLookAhead, PutsEachPieceWhereTheGameMovesItStopsAndTurnsIncluded) {
  LevelRun run;
  run.Open(TEST_DATA_DIR, GetParam(), /*autoplay=*/false);
  for (int i = 0; i < kReadyFrames; ++i) run.engine->Step();
  struct Followed {
    eng::GameObject* piece;
    autopilot::Route route;
  };
  std::vector<Followed> lifts;
  run.engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (const auto* piece = o.GetBehaviour<LadderOb>())
      if (std::optional<autopilot::Route> r = autopilot::RouteOf(piece, 0)) lifts.push_back({&o, *r});
  });
  ASSERT_FALSE(lifts.empty()) << "level " << GetParam() << " has lifts on routes";
  const float frame = run.engine->clock().deltaTime() > 0 ? run.engine->clock().deltaTime() : 1.f / 60;
  for (int f = 1; f <= kFollowFrames; ++f) {
    run.engine->Step();
    for (const Followed& lift : lifts) {
      const eng::Vec2 foreseen = autopilot::RouteAfter(lift.route, f, frame);
      const eng::Vec3 real = lift.piece->position();
      ASSERT_NEAR(foreseen.x, real.x, 1e-3f) << "level " << GetParam() << ", " << lift.piece->parent()->name()
                                               << ", frame " << f;
      ASSERT_NEAR(foreseen.y, real.y, 1e-3f) << "level " << GetParam() << ", " << lift.piece->parent()->name()
                                               << ", frame " << f;
    }
  }
}

// Level 4's lifts go up and down their rails, level 7's first ladder goes
// round a loop.
INSTANTIATE_TEST_SUITE_P(Lifts, RouteLookAhead, ::testing::Values(4, 7));

}  // namespace
}  // namespace autopilot_test
