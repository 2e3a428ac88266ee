// Ice and cling walls, which no shipped level holds yet, on a small test
// level: the flat fixture ground with a stretch of ice and, further on, a
// tall wall with a cling zone on its face, each zone carrying the real
// behaviour. Scripted keys drive the hero across them and the checks are
// what a player sees: how far he slides once the key is let go, how he hangs
// on and slides down the wall, and how he jumps off it.
#include <cmath>

#include "level/platforms/special_ground.h"
#include "tests/game/game_session_env.h"

namespace game_test {
namespace {

using Key = eng::Key;
using S = Player::PlayerState;

/// The ice stretch (world x) and the wall's near face.
constexpr float kIceFrom = 8, kIceTo = 30;
constexpr float kWallX = 40;

class SpecialGround : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    extraLevel = [this](Level&) {
      // The ice marks the ground's top, where the hero's feet are.
      eng::GameObject* ice = Trigger("Untagged", {(kIceFrom + kIceTo) / 2, kGroundTop + 0.1f}, {kIceTo - kIceFrom, 0.4f});
      ice->AddBehaviour<IcePlatform>();
      Solid("Wall", {kWallX + 0.5f, kGroundTop + 6}, {1, 12});
      eng::GameObject* cling = Trigger("Untagged", {kWallX - 0.15f, kGroundTop + 6}, {0.5f, 12});
      cling->AddBehaviour<ClingWall>();
    };
  }
  /// Runs right at full speed until the hero's x passes `x`.
  void RunTo(float x) {
    for (int i = 0; i < 600 && pos().x < x; ++i) Frame({Key::Right});
  }
  /// Frames with no key until the hero stands still; how far he went.
  float SlideAfterRelease() {
    const float from = pos().x;
    for (int i = 0; i < 240 && player()->velocity.x != 0; ++i) Frame();
    return pos().x - from;
  }
  /// How far the hero slides from `speed` when each frame takes `brake` off.
  static float SlideFrom(float speed, float brake) {
    float d = 0;
    for (float v = speed - brake; v > 0; v -= brake) d += v * kFrame;
    return d;
  }
};

TEST_F(SpecialGround, OnIceTheHeroSlidesOnAsTheIceBrakeSaysAndOffItAsTheGroundDoes) {
  PlayUntilReady();
  // A slipperier ice than the dry ground, so the two brakes tell apart.
  player()->accelerationBrakeXIce = 0.1f;
  const float top = player()->maxVelocityX;

  RunTo(kIceFrom + 4);
  ASSERT_TRUE(player()->surroundings.inIce);
  ASSERT_FLOAT_EQ(player()->velocity.x, top);
  const float onIce = SlideAfterRelease();
  EXPECT_NEAR(onIce, SlideFrom(top, player()->accelerationBrakeXIce), 0.02f);
  EXPECT_TRUE(player()->surroundings.inIce);
  EXPECT_EQ(player()->state, S::IDLE);

  // Past the ice the dry ground's brake stops him again.
  RunTo(kIceTo + 3);
  ASSERT_FALSE(player()->surroundings.inIce);
  const float onGround = SlideAfterRelease();
  EXPECT_NEAR(onGround, SlideFrom(top, player()->accelerationBrakeX), 0.02f);
  EXPECT_GT(onIce, 3 * onGround);
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(SpecialGround, AtAClingWallTheHeroHangsOnSlidesDownSlowlyAndJumpsOff) {
  PlayUntilReady();
  player()->gameObject().SetPosition({kWallX - 5, pos().y, 0});
  Frames(5);
  RunTo(kWallX - 1.2f);
  // Jump up the wall's face, holding towards it.
  for (int i = 0; i < 120 && (i < 2 || player()->velocity.y > 0); ++i) Frame({Key::Right, Key::Up});
  Frame({Key::Right});
  ASSERT_FALSE(player()->isGrounded());
  ASSERT_GT(player()->surroundings.numCling, 0) << "at the wall's face";

  // Coming down, he clings: the slide grows by the wall's gravity alone.
  Frames(5, {Key::Right});
  EXPECT_EQ(player()->state, S::CLING);
  const float v0 = player()->velocity.y;
  const float y0 = pos().y;
  constexpr int kSlideFrames = 30;
  Frames(kSlideFrames, {Key::Right});
  EXPECT_EQ(player()->state, S::CLING);
  EXPECT_NEAR(player()->velocity.y, v0 + game->gravityClingWall * kSlideFrames * kFrame, 0.01f);
  const float t = kSlideFrames * kFrame;
  const float slid = y0 - pos().y;
  EXPECT_NEAR(slid, -(v0 * t + 0.5f * game->gravityClingWall * t * t), 0.1f);
  EXPECT_LT(slid, 0.25f * -(v0 * t + 0.5f * game->gravity * t * t)) << "far slower than a fall";

  // A jump from the wall: six tenths of a jump's speed, and up he goes.
  Frame({Key::Right, Key::Up});
  EXPECT_EQ(player()->state, S::JUMP);
  EXPECT_NEAR(player()->velocity.y, player()->jump.jumpVelocityY * 0.6f - 80 * kFrame, 1e-3f);
  const float before = pos().y;
  Frames(10);
  EXPECT_GT(pos().y, before + 0.3f);
  EXPECT_EQ(game->numDeath, 0);
}

}  // namespace
}  // namespace game_test
