// The autopilot's hero model against the real hero on the fixture level: the
// same keys must give the same path, frame by frame, or the look-ahead plans
// jumps that the hero cannot make. Also the planner's choices on a gap.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "game/autopilot/planner.h"
#include "tests/game/game_session_env.h"

namespace game_test {
namespace {

using autopilot::FrameKeys;
using autopilot::HeroState;

class HeroModelTest : public GameSessionTest {
 protected:
  HeroState Mirror() {
    HeroState s;
    s.box = player()->box()->bounds();
    s.velocity = {player()->velocity.x, player()->velocity.y};
    s.grounded = player()->isGrounded();
    s.touchJump = player()->jump.isTouchJump;
    s.liftSteps = player()->jump.numFrameUpSpeedJump;
    s.jumpVelocity = player()->jump.jumpVelocityY;
    s.jumpHeldBefore = engine->input().Held(eng::Key::Up);
    s.releasePending = engine->input().ReleasedSinceStep(eng::Key::Up);
    s.time = engine->clock().time();
    s.fixedTime = engine->clock().fixedTime();
    return s;
  }
  std::vector<autopilot::SolidBox> Solids() {
    std::vector<autopilot::SolidBox> out;
    for (eng::Collider* c : engine->physics().OverlapBox({0, 0}, {400, 400}))
      if (!c->isTrigger() && &c->gameObject() != &player()->gameObject()) out.push_back({c->bounds(), false});
    return out;
  }
};

TEST_F(HeroModelTest, FollowsTheRealHeroThroughRunsAndJumps) {
  extraLevel = [this](Level&) { Solid("Step", {14, kGroundTop + 0.5f}, {2, 1}); };
  PlayUntilReady();
  const autopilot::HeroTuning tuning;
  struct Case {
    const char* what;
    int frames, rightUntil, jumpFrom, jumpUntil;
  } cases[] = {
      {"run from standstill", 30, 30, -1, -1},
      {"running jump held long onto the step", 80, 80, 10, 60},
      {"short hop, no keys after", 60, 0, 0, 3},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Taps one frame apart in the 60 Hz / 50 Hz pattern, so some release falls
  // in a frame without a physics step.
  for (int phase = 0; phase < 6; ++phase) all.push_back({"tap of two frames", 55 + phase, 0, 0, 2});
  for (const Case& c : all) {
    HeroState model = Mirror();
    const auto solids = Solids();
    for (int f = 0; f < c.frames; ++f) {
      FrameKeys k;
      k.right = f < c.rightUntil;
      k.jump = f >= c.jumpFrom && f < c.jumpUntil;
      autopilot::StepHero(model, k, tuning, solids);
      Frame(k.right ? (k.jump ? std::initializer_list<eng::Key>{eng::Key::Right, eng::Key::Up}
                              : std::initializer_list<eng::Key>{eng::Key::Right})
                    : (k.jump ? std::initializer_list<eng::Key>{eng::Key::Up} : std::initializer_list<eng::Key>{}));
      const eng::Aabb real = player()->box()->bounds();
      ASSERT_NEAR(model.box.min.x, real.min.x, 0.05f) << c.what << ", frame " << f;
      ASSERT_NEAR(model.box.min.y, real.min.y, 0.05f) << c.what << ", frame " << f;
      ASSERT_EQ(model.grounded, player()->isGrounded()) << c.what << ", frame " << f;
    }
    Frames(40);  // come to rest before the next case
  }
}

TEST(AutopilotPlanner, JumpsAGapOnlyWhenRunningOnWouldFallIn) {
  autopilot::WorldView world;
  world.solids = {{{{0, -7}, {10, -6}}, false}, {{{13, -7}, {40, -6}}, false}};
  world.killY = -8;
  const autopilot::HeroTuning tuning;
  auto heroAt = [](float x) {
    HeroState s;
    s.box = {{x - 0.4f, -6}, {x + 0.4f, -5.1f}};
    s.velocity = {5, 0};
    s.grounded = true;
    return s;
  };
  // Far from the gap a run is safe and as good as a jump.
  EXPECT_FALSE(autopilot::ChoosePlan(heroAt(1), nullptr, tuning, world).jumps());
  // At the edge only a jump gets further without falling.
  const autopilot::Plan atEdge = autopilot::ChoosePlan(heroAt(9.5f), nullptr, tuning, world);
  EXPECT_TRUE(atEdge.jumps());
  const autopilot::Outcome o = autopilot::Evaluate(heroAt(9.5f), atEdge, tuning, world);
  EXPECT_TRUE(o.safe);
  EXPECT_GT(o.endX, 13);
  // A hazard on the far side keeps the hero on this side.
  world.hazards = {{{{12.5f, -6}, {40, -3}}, {0, 0}}};
  const autopilot::Plan blocked = autopilot::ChoosePlan(heroAt(9.5f), nullptr, tuning, world);
  EXPECT_TRUE(autopilot::Evaluate(heroAt(9.5f), blocked, tuning, world).safe);
  EXPECT_LT(autopilot::Evaluate(heroAt(9.5f), blocked, tuning, world).endX, 10.5f);
}

TEST(AutopilotPlanner, GoesForATargetAboveOrBehindAndKeepsOffTheFlagUntilThen) {
  autopilot::WorldView world;
  world.solids = {{{{-20, -7}, {40, -6}}, false}};
  world.goal = {{6, -6}, {7, 0}};
  const autopilot::HeroTuning tuning;
  HeroState s;
  s.box = {{0.6f, -6}, {1.4f, -5.1f}};
  s.grounded = true;
  struct Case {
    const char* what;
    eng::Aabb star;
  } cases[] = {
      {"over the head", {{0.6f, -3.5f}, {1.4f, -2.7f}}},
      {"ahead, a hop up", {{4, -4.5f}, {4.8f, -3.7f}}},
      {"behind", {{-6, -5.5f}, {-5.2f, -4.7f}}},
  };
  for (const Case& c : cases) {
    world.target = c.star;
    const autopilot::Plan plan = autopilot::ChoosePlan(s, nullptr, tuning, world);
    const autopilot::Outcome o = autopilot::Evaluate(s, plan, tuning, world);
    EXPECT_TRUE(o.touchesTarget) << c.what;
    EXPECT_TRUE(o.safe) << c.what;
  }
  // Out of reach up high: it stays near the star rather than running into the flag.
  world.target = eng::Aabb{{2, 4}, {2.8f, 4.8f}};
  const autopilot::Plan wait = autopilot::ChoosePlan(s, nullptr, tuning, world);
  autopilot::WorldView finishing = world;
  finishing.target.reset();
  EXPECT_FALSE(autopilot::Evaluate(s, wait, tuning, finishing).reachesGoal);
  EXPECT_TRUE(autopilot::ChoosePlan(s, nullptr, tuning, finishing).rightUntil > 0) << "without a star it runs for the flag";
}

}  // namespace
}  // namespace game_test
