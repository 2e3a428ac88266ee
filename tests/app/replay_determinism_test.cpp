// A recorded run of the sandbox replayed twice in one process gives the same
// end state, bit for bit, and the one pinned here: the guard that catches any
// change in how the engine steps, collides or feels, and any state that leaks
// from one run into the next.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/run_trace.h"
#include "app/sandbox/sandbox_zone.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "tests/engine/core/test_engine.h"

namespace app {
namespace {

/// The tour's hash (see app/run_trace.h), pinned: a change of how the engine
/// steps, collides or feels changes it. Positions are hashed in thousandths
/// of a unit, and the release and test builds agree on every bit.
constexpr uint64_t kTourHash = 0xb45f861c8aede60eull;
constexpr uint64_t kTourFrames = 371;

struct EndState {
  uint64_t hash = 0;
  eng::Vec3 hero;
  int zoneEnters = 0;
  uint64_t frames = 0;
};

EndState PlayTour() {
  eng::EngineConfig c = eng::test::HeadlessConfig(TEST_DATA_DIR);
  eng::Engine engine(c);
  RegisterGameTypes(engine.types());
  engine.input().LoadReplay(TEST_FIXTURE_DIR "/replays/sandbox_tour.replay");
  engine.LoadScene("Sandbox");
  EndState s;
  RunTrace trace;
  while (!engine.input().replayFinished() && s.frames < 10000) {
    engine.Step();
    trace.AfterFrame(engine, ++s.frames);
  }
  trace.Finish(engine, s.frames);
  s.hash = trace.Hash();
  s.hero = engine.Find("Hero")->position();
  s.zoneEnters = engine.Find("Zone")->GetBehaviour<SandboxZone>()->enterCount();
  return s;
}

TEST(ReplayDeterminism, TheSandboxTourEndsAsPinnedEveryTime) {
  EndState a = PlayTour();
  EndState b = PlayTour();
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.hero, b.hero);
  EXPECT_EQ(a.frames, kTourFrames);
  EXPECT_EQ(HashText(a.hash), HashText(kTourHash))
      << "the sandbox tour no longer ends as pinned; when the change of feel is intended, pin the new hash here";
  // The tour crosses the zone once and ends past it, on the ground.
  EXPECT_EQ(a.zoneEnters, 1);
  EXPECT_GT(a.hero.x, 22.f) << "hero ended at " << a.hero.x << ", " << a.hero.y;
  EXPECT_NEAR(a.hero.y, 1.46f, 0.01f);
}

}  // namespace
}  // namespace app
