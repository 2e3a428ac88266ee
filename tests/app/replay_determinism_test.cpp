// A recorded run replayed twice gives the same end state, bit for bit: the
// guard that catches any change in how the engine steps, collides or feels.
#include <gtest/gtest.h>

#include <cstring>

#include "app/game_app.h"
#include "app/sandbox/sandbox_zone.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "tests/engine/core/test_engine.h"

namespace app {
namespace {

struct EndState {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over positions and scales
  eng::Vec3 hero;
  int zoneEnters = 0;
  uint64_t frames = 0;
  void Mix(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      hash ^= (bits >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;
    }
  }
};

EndState PlayTour() {
  eng::EngineConfig c = eng::test::HeadlessConfig(TEST_DATA_DIR);
  eng::Engine engine(c);
  RegisterGameTypes(engine.types());
  engine.input().LoadReplay(TEST_FIXTURE_DIR "/replays/sandbox_tour.replay");
  engine.LoadScene("Sandbox");
  EndState s;
  while (!engine.input().replayFinished() && s.frames < 10000) {
    engine.Step();
    ++s.frames;
  }
  engine.activeScene().ForEach([&](eng::GameObject& o) {
    eng::Vec3 p = o.position(), k = o.localScale();
    s.Mix(p.x); s.Mix(p.y); s.Mix(k.x); s.Mix(k.y);
  });
  s.hero = engine.Find("Hero")->position();
  s.zoneEnters = engine.Find("Zone")->GetBehaviour<SandboxZone>()->enterCount();
  return s;
}

TEST(ReplayDeterminism, TheSandboxTourEndsTheSameEveryTime) {
  EndState a = PlayTour();
  EndState b = PlayTour();
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.hero, b.hero);
  // The tour crosses the zone once and ends past it, on the ground.
  EXPECT_EQ(a.zoneEnters, 1);
  EXPECT_GT(a.hero.x, 22.f) << "hero ended at " << a.hero.x << ", " << a.hero.y;
  EXPECT_NEAR(a.hero.y, 1.46f, 0.01f);
}

}  // namespace
}  // namespace app
