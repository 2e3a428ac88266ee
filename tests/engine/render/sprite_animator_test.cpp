// The sprite animation state machine: states by name, frame timing with loop
// and hold, transitions on bools, triggers and finished states, unknown
// names, and the data form read from a template.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

class SpriteAnimatorTest : public ::testing::Test {
 protected:
  SpriteAnimatorTest() : engine(test::RenderConfig(false)) {
    GameObject* o = engine.activeScene().CreateObject("Hero");
    sprite = o->AddBehaviour<SpriteRenderer>();
    anim = o->AddBehaviour<SpriteAnimator>();
    anim->states = {
        {"Idle", {"idle0", "idle1"}, 2, true},
        {"Run", {"run0", "run1", "run2"}, 10, true},
        {"Jump", {"jump0", "jump1"}, 10, false},
        {"Hit", {"hit0"}, 10, false},
    };
  }
  // Whole frames of 1/60 s; frame ticks deliver the animator's Update.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  Engine engine;
  SpriteRenderer* sprite;
  SpriteAnimator* anim;
};

TEST_F(SpriteAnimatorTest, StartsInTheDefaultStateAndLoopsItsFrames) {
  anim->defaultState = "Run";
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Run");
  // 10 fps: frame k shows from k/10 s; after 0.35 s the fourth frame wraps to 0.
  Frames(11);  // 0.2 s
  EXPECT_EQ(sprite->sprite, "run2");
  Frames(9);  // 0.35 s
  EXPECT_EQ(sprite->sprite, "run0");
  EXPECT_FALSE(anim->isFinished());
}

TEST_F(SpriteAnimatorTest, NonLoopingStateHoldsItsLastFrameAndFinishes) {
  anim->Play("Jump");
  EXPECT_EQ(sprite->sprite, "jump0");  // the first frame shows at once
  Frames(7);
  EXPECT_EQ(sprite->sprite, "jump1");
  EXPECT_FALSE(anim->isFinished());
  Frames(60);
  EXPECT_EQ(sprite->sprite, "jump1");
  EXPECT_TRUE(anim->isFinished());
}

TEST_F(SpriteAnimatorTest, PlayKeepsTheRunningStateUnlessRestarted) {
  anim->Play("Run");
  Frames(12);
  float t = anim->stateTime();
  anim->Play("Run");
  EXPECT_FLOAT_EQ(anim->stateTime(), t);
  anim->Play("Run", true);
  EXPECT_FLOAT_EQ(anim->stateTime(), 0);
  EXPECT_EQ(sprite->sprite, "run0");
  // Speed scales the clock: twice as fast reaches frame 2 in half the time.
  anim->speed = 2;
  Frames(6);
  EXPECT_EQ(sprite->sprite, "run2");
}

TEST_F(SpriteAnimatorTest, UnknownStateLogsOnceAndChangesNothing) {
  test::ErrorCapture log;
  anim->Play("Idle");
  EXPECT_FALSE(anim->Play("Swim"));
  EXPECT_FALSE(anim->Play("Swim"));
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(sprite->sprite, "idle0");
  EXPECT_EQ(log.CountContaining("Swim"), 1u);
}

TEST_F(SpriteAnimatorTest, TransitionsFollowBoolsTriggersAndFinishedStates) {
  anim->transitions = {
      {"Idle", "Run", "running", true, false},
      {"Run", "Idle", "running", false, false},
      {"Any", "Hit", "hurt", true, false},
      {"Hit", "Idle", "", true, true},
  };
  anim->Play("Idle");
  anim->SetBool("running", true);
  EXPECT_TRUE(anim->GetBool("running"));
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Run");
  Frames(5);
  EXPECT_EQ(anim->currentState(), "Run");  // a bool holding does not restart it

  anim->SetTrigger("hurt");
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Hit");
  EXPECT_FALSE(anim->GetTrigger("hurt"));  // used up
  anim->SetBool("running", false);

  // Hit plays its one frame for 0.1 s, then returns on its own.
  Frames(3);
  EXPECT_EQ(anim->currentState(), "Hit");
  Frames(5);
  EXPECT_EQ(anim->currentState(), "Idle");
  Frames(2);
  EXPECT_EQ(anim->currentState(), "Idle");

  // A trigger into the running state from Any restarts it.
  anim->Play("Hit");
  Frames(3);
  anim->SetTrigger("hurt");
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Hit");
  EXPECT_LT(anim->stateTime(), 0.02f);
}

TEST_F(SpriteAnimatorTest, StopFreezesAndPausedClockHolds) {
  anim->Play("Run");
  anim->Stop();
  Frames(30);
  EXPECT_EQ(sprite->sprite, "run0");
  EXPECT_FALSE(anim->isPlaying());
  anim->Play("Run");
  engine.clock().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(sprite->sprite, "run0");
  anim->unscaledTime = true;  // e.g. a transition that plays while paused
  Frames(7);
  EXPECT_EQ(sprite->sprite, "run1");
}

TEST(SpriteAnimator, ReadsStatesAndTransitionsFromATemplate) {
  Engine engine(test::RenderConfig(false));
  GameObject* o = engine.activeScene().Instantiate("Prefabs/Walker");
  auto* anim = o->GetBehaviour<SpriteAnimator>();
  auto* sprite = o->GetBehaviour<SpriteRenderer>();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->states.size(), 2u);
  EXPECT_EQ(anim->states[1].frames.size(), 2u);
  EXPECT_FLOAT_EQ(anim->speed, 2);
  EXPECT_EQ(sprite->sortingOrder, 3);
  EXPECT_EQ(anim->currentState(), "Idle");  // entered on creation
  EXPECT_EQ(sprite->sprite, "art/red.svg");
  anim->SetBool("moving", true);
  engine.Step();
  EXPECT_EQ(anim->currentState(), "Walk");
  // The fields read back as they were given.
  auto states = anim->type().FindField("states")->get(*anim);
  EXPECT_EQ(states[1]["name"], "Walk");
  EXPECT_EQ(states[1]["fps"], 4);
}

}  // namespace
}  // namespace eng
