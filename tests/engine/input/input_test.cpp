// The input snapshot from scripted input: key edges and held time, pointer
// press and release (including a pointer dropped while down), and which
// device was used last.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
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
