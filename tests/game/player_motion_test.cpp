// The hero's feel on a fixture level: run-up and braking per frame, the left
// edge, jump speeds standing, running and off a wall, hold-to-jump per physics
// step (a tap still hops, whichever frame it is released in; the lift ends
// after 31 steps), ceilings, water strokes and sinking, and falling off the
// screen.
#include <functional>

#include "tests/game/game_session_env.h"
#include "ui/widgets/base_button.h"

namespace game_test {
namespace {

using S = Player::PlayerState;
using eng::Key;

TEST_F(GameSessionTest, RunUpReachesTopSpeedInFiveFramesAndBrakesToExactlyZero) {
  PlayUntilReady();
  const float expected[] = {1, 2, 3, 4, 5, 5, 5};
  for (float v : expected) {
    Frame({Key::Right});
    EXPECT_FLOAT_EQ(player()->velocity.x, v);
  }
  EXPECT_EQ(player()->state, S::RUN);
  for (int i = 1; i <= 10; ++i) {
    Frame();
    EXPECT_FLOAT_EQ(player()->velocity.x, 5 - 0.5f * i) << "frame " << i;
  }
  Frame();
  EXPECT_FLOAT_EQ(player()->velocity.x, 0);
  EXPECT_EQ(player()->state, S::IDLE);
}

TEST_F(GameSessionTest, LeftFromStandstillStartsAtTheBrakeValueAndTurningBrakes) {
  PlayUntilReady();
  Frame({Key::Left});
  EXPECT_FLOAT_EQ(player()->velocity.x, -0.5f);  // the first frame at exactly 0 uses the brake value
  EXPECT_EQ(player()->direct, -1);
  EXPECT_LT(player()->gameObject().localScale().x, 0);
  Frame({Key::Left});
  EXPECT_FLOAT_EQ(player()->velocity.x, -1.5f);
  Frame({Key::Right});  // turning: brake value while the speed is still negative
  EXPECT_FLOAT_EQ(player()->velocity.x, -1.0f);
  EXPECT_EQ(player()->direct, 1);
}

TEST_F(GameSessionTest, IceUsesItsOwnAccelerations) {
  PlayUntilReady();
  player()->accelerationUpSpeedXIce = 0.25f;
  player()->InIce(true);
  Frames(2, {Key::Right});
  EXPECT_FLOAT_EQ(player()->velocity.x, 0.5f);
}

TEST_F(GameSessionTest, LeftBelowTheLevelEdgeStopsDeadInIdle) {
  PlayUntilReady();
  player()->gameObject().SetPosition({0.5f, pos().y, 0});
  Frames(3, {Key::Left});
  EXPECT_FLOAT_EQ(player()->velocity.x, 0);
  EXPECT_FLOAT_EQ(pos().x, 0.5f);
  EXPECT_EQ(player()->state, S::IDLE);
}

TEST_F(GameSessionTest, JumpSpeedsStandingAndRunning) {
  PlayUntilReady();
  Frame({Key::Up});
  EXPECT_EQ(player()->state, S::JUMP);
  EXPECT_FLOAT_EQ(player()->jump.jumpVelocityY, 8);
  EXPECT_TRUE(player()->jump.isTouchJump);
  Frames(120);
  ASSERT_TRUE(player()->isGrounded());
  Frames(3, {Key::Right});
  Frame({Key::Right, Key::Up});
  EXPECT_FLOAT_EQ(player()->jump.jumpVelocityY, 12);
}

TEST_F(GameSessionTest, FirstFrameOfAJumpIsTheJumpSpeedLessOneFrameOfGravity) {
  PlayUntilReady();
  // The press frame's physics step runs before the tick, so it cannot lift yet.
  Frame({Key::Up});
  EXPECT_NEAR(player()->velocity.y, 8 - 80 * kFrame, 1e-4);
}

TEST_F(GameSessionTest, WallJumpStartsAtSixtyPercent) {
  extraLevel = [this](Level&) { Solid("Wall", {6.5f, 0}, {1, 12}); };
  PlayUntilReady();
  // Run into the wall on the right, jump, then press jump again while touching it.
  Frames(40, {Key::Right});
  ASSERT_TRUE(player()->controller()->collisionState.right);
  Frame({Key::Right, Key::Up});
  Frames(10, {Key::Right});
  ASSERT_FALSE(player()->isGrounded());
  player()->ClingWall(true, false);
  Frame({Key::Right});  // a wall touch needs a move into it this frame
  ASSERT_TRUE(player()->controller()->collisionState.right);
  Frame({Key::Right, Key::Up});
  EXPECT_FLOAT_EQ(player()->jump.jumpVelocityY, 12);
  EXPECT_NEAR(player()->velocity.y, 12 * 0.6f - 80 * kFrame, 1e-4);
}

TEST_F(GameSessionTest, ATapStillHopsAndHoldingLiftsLongerUpTo31Steps) {
  PlayUntilReady();
  const float y0 = pos().y;
  Frame({Key::Up});
  Frame();  // released at once
  EXPECT_FALSE(player()->jump.isTouchJump);
  float tapPeak = y0;
  for (int i = 0; i < 90; ++i, Frame()) tapPeak = std::max(tapPeak, pos().y);
  EXPECT_GT(tapPeak - y0, 0.3f);  // 8 units/s against 80 units/s^2: about 0.4
  ASSERT_TRUE(player()->isGrounded());

  Frame({Key::Up});
  float heldPeak = y0;
  int framesHeld = 0;
  while (player()->jump.isTouchJump && framesHeld < 120) {
    Frame({Key::Up});
    ++framesHeld;
    heldPeak = std::max(heldPeak, pos().y);
  }
  EXPECT_EQ(player()->jump.numFrameUpSpeedJump, 31);
  // 31 physics steps are 0.62 s, 37 or 38 frames at 60 per second.
  EXPECT_NEAR(framesHeld, 38, 2);
  for (int i = 0; i < 90; ++i, Frame({Key::Up})) heldPeak = std::max(heldPeak, pos().y);
  EXPECT_GT(heldPeak - y0, 2.5f);
  EXPECT_GT(heldPeak - y0, 3 * (tapPeak - y0));
}

// Frames come at 60 Hz and physics steps at 50 Hz, so one frame in six has no
// step. A tap released in such a frame must still end the lift at the next
// step, from the keyboard as from the on-screen button.
TEST_F(GameSessionTest, AShortTapHopsLowInWhicheverFrameItIsReleased) {
  PlayUntilReady();
  BaseButton* button = game->btnJump;
  ASSERT_NE(button, nullptr);
  struct Control {
    const char* name;
    std::function<void(bool)> hold;
  } controls[] = {
      {"Up key", [this](bool down) { engine->input().InjectKey(Key::Up, down); }},
      {"jump button", [button](bool down) { down ? button->OnPress() : button->OnRelease(); }},
  };
  for (const Control& control : controls) {
    bool releasedWithoutAStep = false;
    for (int phase = 0; phase < 6; ++phase) {
      SCOPED_TRACE(std::string(control.name) + ", phase " + std::to_string(phase));
      Frames(40 + phase);  // at rest, and one frame later in the step pattern each time
      ASSERT_TRUE(player()->isGrounded());
      const float y0 = pos().y;
      control.hold(true);
      engine->Step();
      control.hold(false);
      const uint64_t steps = engine->clock().fixedStepCount();
      engine->Step();
      releasedWithoutAStep |= engine->clock().fixedStepCount() == steps;
      float peak = y0;
      for (int i = 0; i < 60; ++i, engine->Step()) peak = std::max(peak, pos().y);
      EXPECT_LT(peak - y0, 0.8f) << "a held jump rises over 2.5";
      EXPECT_GT(peak - y0, 0.3f);
    }
    EXPECT_TRUE(releasedWithoutAStep) << "no tap was released in a frame without a physics step";
  }
}

TEST_F(GameSessionTest, ACeilingStopsTheRiseAtOnce) {
  extraLevel = [this](Level&) { Solid("Ceiling", {kStartX, kGroundTop + 2.5f}, {4, 1}); };
  PlayUntilReady();
  Frame({Key::Up});
  int frames = 0;
  while (!player()->controller()->collisionState.above && frames++ < 60) Frame({Key::Up});
  ASSERT_TRUE(player()->controller()->collisionState.above);
  EXPECT_FLOAT_EQ(player()->velocity.y, 0);
  EXPECT_FALSE(player()->jump.isTouchJump);
}

TEST_F(GameSessionTest, WaterStrokesRiseSteadilyAndSinkingIsCappedAtFive) {
  PlayUntilReady();
  player()->PlayerInSea();
  EXPECT_EQ(player()->controller()->totalHorizontalRays, 4);
  for (int i = 0; i < 20; ++i) {
    Frame({Key::Up});
    EXPECT_NEAR(player()->velocity.y, 5 - 8 * kFrame, 1e-4);
  }
  EXPECT_EQ(player()->state, S::SWIM);
  const float high = pos().y;
  float lowest = 0;
  for (int i = 0; i < 240 && !player()->isGrounded(); ++i) {
    Frame();
    lowest = std::min(lowest, player()->velocity.y);
  }
  EXPECT_LT(pos().y, high);
  EXPECT_GE(lowest, -5.f);
  // Standing in water with a direction held: half the top speed.
  ASSERT_TRUE(player()->isGrounded());
  Frame({Key::Right});
  EXPECT_FLOAT_EQ(player()->velocity.x, 2.5f);
  player()->PlayerOutSea();
  EXPECT_EQ(player()->controller()->totalHorizontalRays, 8);
}

TEST_F(GameSessionTest, EnteringWaterWhileFallingDampsTheFall) {
  PlayUntilReady();
  Frames(30, {Key::Up});  // a held jump falls fast enough (a tap lands at about -5.3)
  while (player()->velocity.y > -6 && !player()->isGrounded()) Frame();
  ASSERT_TRUE(player()->jump.isFall);
  const float vy = player()->velocity.y;
  player()->PlayerInSea();
  EXPECT_FLOAT_EQ(player()->velocity.y, vy * 0.1f);
}

TEST_F(GameSessionTest, FallingOffTheScreenKills) {
  groundEnd = 8;
  PlayUntilReady();
  int frames = 0;
  while (game->state == GameState::PLAY && frames++ < 600) Frame({Key::Right});
  EXPECT_EQ(game->state, GameState::GAME_OVER);
  EXPECT_EQ(player()->state, S::DIE);
  EXPECT_EQ(game->numDeath, 1);
}

TEST_F(GameSessionTest, AFallStartsTheFrameVerticalSpeedTurnsNegative) {
  PlayUntilReady();
  Frame({Key::Up});
  Frame();
  while (player()->velocity.y >= 0) {
    EXPECT_FALSE(player()->jump.isFall);
    Frame();
  }
  EXPECT_TRUE(player()->jump.isFall);
  while (!player()->isGrounded()) Frame();
  EXPECT_FALSE(player()->jump.isFall);
  EXPECT_TRUE(player()->isCollisionBottom());  // landed less than 30 ms ago
  Frames(3);
  EXPECT_FALSE(player()->isCollisionBottom());
}

}  // namespace
}  // namespace game_test
