// The input snapshot from scripted input: key edges and held time, edges kept
// for the physics step, pointer press and release (including a pointer
// dropped while down), and which device was used last.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "tests/engine/core/test_engine.h"

namespace {

using eng::InputDevice;
using eng::Key;
using eng::PointerState;
using eng::Vec2;


// Named after the suite; the engine's class is eng::Input.
class Input : public ::testing::Test {
 protected:
  eng::Engine engine{eng::test::HeadlessConfig()};
  eng::Input& input() { return engine.input(); }
};

TEST_F(Input, KeyEdgesAndHeldTimeFollowTheFrames) {
  engine.Step();
  EXPECT_FALSE(input().Held(Key::Right));

  input().InjectKey(Key::Right, true);
  engine.Step();
  EXPECT_TRUE(input().Held(Key::Right));
  EXPECT_TRUE(input().Pressed(Key::Right));
  EXPECT_FALSE(input().Released(Key::Right));
  EXPECT_FLOAT_EQ(input().HeldTime(Key::Right), 0.f);
  EXPECT_FALSE(input().Held(Key::Left));

  for (int i = 0; i < 30; ++i) engine.Step();
  EXPECT_TRUE(input().Held(Key::Right));
  EXPECT_FALSE(input().Pressed(Key::Right));
  EXPECT_NEAR(input().HeldTime(Key::Right), 30.f / 60.f, 1e-4);

  input().InjectKey(Key::Right, false);
  engine.Step();
  EXPECT_FALSE(input().Held(Key::Right));
  EXPECT_TRUE(input().Released(Key::Right));
  EXPECT_FLOAT_EQ(input().HeldTime(Key::Right), 0.f);
  engine.Step();
  EXPECT_FALSE(input().Released(Key::Right));
}

// What code in FixedUpdate reads: the edges since the previous step, one
// entry per step.
struct StepReader : eng::Behaviour {
  std::vector<bool> pressed, released;
  void FixedUpdate() override {
    pressed.push_back(engine().input().PressedSinceStep(Key::Up));
    released.push_back(engine().input().ReleasedSinceStep(Key::Up));
  }
};

TEST_F(Input, EveryEdgeReachesExactlyOnePhysicsStep) {
  auto* reader = engine.activeScene().CreateObject("Reader")->AddBehaviour<StepReader>();
  // Frames at 60 Hz against steps at 50 Hz: a tap pressed and released on
  // alternating frames puts edges into frames with and without a step.
  int presses = 0, releases = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const bool down = frame % 2 == 1;
    input().InjectKey(Key::Up, down);
    engine.Step();
    presses += input().Pressed(Key::Up);
    releases += input().Released(Key::Up);
  }
  auto count = [](const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); };
  ASSERT_EQ(reader->pressed.size(), 100u);
  EXPECT_EQ(count(reader->pressed), presses) << "each press seen by one step";
  EXPECT_EQ(count(reader->released), releases) << "each release seen by one step";
}

TEST_F(Input, PointerPressMoveAndRelease) {
  input().InjectPointer(1, {100, 200}, true);
  engine.Step();
  ASSERT_EQ(input().pointers().size(), 1u);
  const PointerState* p = input().FindPointer(1);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down && p->pressed && !p->released);
  EXPECT_EQ(p->position, (Vec2{100, 200}));

  input().InjectPointer(1, {150, 210}, true);
  engine.Step();
  p = input().FindPointer(1);
  EXPECT_TRUE(p->down && !p->pressed);
  EXPECT_EQ(p->position, (Vec2{150, 210}));

  input().InjectPointer(1, {160, 210}, false);
  engine.Step();
  p = input().FindPointer(1);
  EXPECT_TRUE(!p->down && p->released && !p->pressed);
}

TEST_F(Input, PointerDroppedWhileDownIsReleasedOnceWhereItWas) {
  input().InjectPointer(2, {40, 50}, true);
  engine.Step();
  input().RemoveInjectedPointer(2);
  engine.Step();
  const PointerState* p = input().FindPointer(2);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->released);
  EXPECT_FALSE(p->down);
  EXPECT_EQ(p->position, (Vec2{40, 50}));
  engine.Step();
  EXPECT_EQ(input().FindPointer(2), nullptr);
}

TEST_F(Input, LastDeviceFollowsTheLatestActivity) {
  input().InjectPointer(1, {10, 10}, true);
  engine.Step();
  EXPECT_EQ(input().lastDevice(), InputDevice::Pointer);
  input().InjectKey(Key::B, true);
  engine.Step();
  EXPECT_EQ(input().lastDevice(), InputDevice::Keyboard);
  engine.Step();  // nothing new: the last device stays
  EXPECT_EQ(input().lastDevice(), InputDevice::Keyboard);
}

}  // namespace
