// The live devices, through SDL events pushed into a dummy-driver window:
// key mapping, taps shorter than a frame, two keys for one logical key,
// touch fingers scaled to pixels, touch-made mouse events ignored, a
// virtual gamepad plugged in and out, and quit.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/sdl/sdl_handles.h"
#include "tests/engine/core/test_engine.h"

namespace eng {
namespace {

// Runs a windowed engine on SDL's dummy video driver and checks how raw device events turn into
// the input snapshot. SetUp builds the engine, or skips the test where no window can be had, and
// steps once so that start-up events don't mix with those of the test. The tests then queue SDL
// events or set virtual joystick state, call Step to let the engine take them in, and read keys,
// pointers and the last device through input(). Events queued between two steps belong to the same
// frame, which is how the short taps are made.
class InputLive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be chosen before the engine starts SDL video; the last argument overrides
    // a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy window never has focus; without this SDL drops controller input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    EngineConfig c = test::HeadlessConfig();
    // Turns the window and rendering back on, while audio stays off and preferences stay in
    // memory. The size of 320 x 200 is what the finger positions below are scaled by.
    c.headless = false;
    c.render = true;
    c.width = 320;
    c.height = 200;
    try {
      engine = std::make_unique<Engine>(c);
    } catch (const std::exception& e) {
      // A skip in SetUp keeps the test body from running, so the null engine is never used.
      GTEST_SKIP() << "no video driver: " << e.what();
    }
    if (!engine->render().window()) GTEST_SKIP() << "no window";
    engine->Step();  // drain what the window start queued
  }

  // Fills in the scancode and leaves the keycode at zero, so the mapping under test has to work
  // from the physical key.
  static void PushKey(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1. The touch id is the same
  // for all fingers here, so fingerId is what tells them apart.
  static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  Input& input() { return engine->input(); }

  std::unique_ptr<Engine> engine;
};

TEST_F(InputLive, KeysMapToLogicalKeysAndShortTapsLastOneFrame) {
  PushKey(SDL_SCANCODE_B, true);
  PushKey(SDL_SCANCODE_B, false);  // within the same frame
  // Both events arrive in this step, yet the key must show as pressed; its release is held back to
  // the next frame so game code can see the tap.
  engine->Step();
  EXPECT_TRUE(input().Pressed(Key::B));
  EXPECT_EQ(input().lastDevice(), InputDevice::Keyboard);
  engine->Step();
  EXPECT_TRUE(input().Released(Key::B));

  struct Case {
    SDL_Scancode sc;
    Key key;
  };
  // Escape and Menu are each listed with two physical keys. The loop releases a key before it goes
  // on, so a key still held from one row can't make the next one pass.
  const Case cases[] = {{SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
                        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
                        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
                        {SDL_SCANCODE_MENU, Key::Menu},     {SDL_SCANCODE_APPLICATION, Key::Menu},
                        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.sc));
    PushKey(c.sc, true);
    engine->Step();
    EXPECT_TRUE(input().Held(c.key));
    PushKey(c.sc, false);
    engine->Step();
    EXPECT_FALSE(input().Held(c.key));
  }
}

TEST_F(InputLive, ALogicalKeyStaysHeldWhileAnyOfItsKeysIs) {
  PushKey(SDL_SCANCODE_ESCAPE, true);
  PushKey(SDL_SCANCODE_AC_BACK, true);
  engine->Step();
  PushKey(SDL_SCANCODE_ESCAPE, false);
  engine->Step();
  EXPECT_TRUE(input().Held(Key::Escape));
  PushKey(SDL_SCANCODE_AC_BACK, false);
  engine->Step();
  EXPECT_TRUE(input().Released(Key::Escape));
}

TEST_F(InputLive, FingersBecomePointersInPixels) {
  // In a 320 x 200 window, (0.5, 0.25) becomes pixel (160, 50).
  PushFinger(SDL_FINGERDOWN, 55, 0.5f, 0.25f);
  SDL_Event fake{};  // the mouse event SDL makes from a touch: not a second pointer
  fake.type = SDL_MOUSEBUTTONDOWN;
  fake.button.which = SDL_TOUCH_MOUSEID;
  fake.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&fake);
  engine->Step();
  ASSERT_EQ(input().pointers().size(), 1u);
  const PointerState& p = input().pointers()[0];
  // Pointers get small ids of their own, starting at 1, and not SDL's finger id 55.
  EXPECT_EQ(p.id, 1);
  EXPECT_EQ(p.position, (Vec2{160, 50}));
  EXPECT_TRUE(p.pressed && p.down);
  EXPECT_EQ(input().lastDevice(), InputDevice::Pointer);

  PushFinger(SDL_FINGERDOWN, 56, 0.1f, 0.1f);
  // The release also carries a position: (0.75, 0.5) becomes (240, 100), so the pointer ends where
  // the finger was lifted.
  PushFinger(SDL_FINGERUP, 55, 0.75f, 0.5f);
  engine->Step();
  const PointerState* first = input().FindPointer(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->released);
  EXPECT_EQ(first->position, (Vec2{240, 100}));
  ASSERT_NE(input().FindPointer(2), nullptr);
  // A released pointer is listed for one frame; after this step id 1 is free again.
  engine->Step();
  EXPECT_EQ(input().FindPointer(1), nullptr);

  PushFinger(SDL_FINGERUP, 56, 0.1f, 0.1f);
  PushFinger(SDL_FINGERDOWN, 57, 0.2f, 0.2f);  // a quick tap: down then up in one frame
  PushFinger(SDL_FINGERUP, 57, 0.2f, 0.2f);
  engine->Step();
  const PointerState* tap = input().FindPointer(1);  // the freed id is reused
  ASSERT_NE(tap, nullptr);
  EXPECT_TRUE(tap->pressed && tap->down);
  // The lift of the quick tap was queued in the previous frame and is delivered here.
  engine->Step();
  EXPECT_TRUE(input().FindPointer(1)->released);
}

TEST_F(InputLive, GamepadPlugsInAndMapsButtonsAndTheStick) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  // SDL returns a negative index when it can't create the device, for example when built without
  // virtual joystick support.
  int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
  sdl::Joystick stick(SDL_JoystickOpen(index));
  ASSERT_NE(stick, nullptr);
  engine->Step();
  if (input().gamepadCount() != 1) {
    // GTEST_SKIP returns at once, so the handle is closed and the device detached first; otherwise
    // the pad would stay attached for later tests in this process.
    stick.reset();
    SDL_JoystickDetachVirtual(index);
    GTEST_SKIP() << "the virtual joystick is not a game controller here";
  }

  struct Case {
    SDL_GameControllerButton button;
    Key key;
  };
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::Up},         {SDL_CONTROLLER_BUTTON_X, Key::B},
                        {SDL_CONTROLLER_BUTTON_B, Key::B},          {SDL_CONTROLLER_BUTTON_START, Key::Menu},
                        {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    // No event is pushed here: SDL applies the virtual state when it next updates its joysticks,
    // which happens during the step.
    SDL_JoystickSetVirtualButton(stick.get(), c.button, 1);
    engine->Step();
    EXPECT_TRUE(input().Pressed(c.key));
    EXPECT_EQ(input().lastDevice(), InputDevice::Gamepad);
    SDL_JoystickSetVirtualButton(stick.get(), c.button, 0);
    engine->Step();
    EXPECT_FALSE(input().Held(c.key));
  }

  // Axes run from -32768 to 32767, so 8000 is about a quarter of the way and must count as rest,
  // while 30000 below is over nine tenths.
  SDL_JoystickSetVirtualAxis(stick.get(), SDL_CONTROLLER_AXIS_LEFTX, 8000);  // inside the dead zone
  engine->Step();
  EXPECT_FALSE(input().Held(Key::Right));
  SDL_JoystickSetVirtualAxis(stick.get(), SDL_CONTROLLER_AXIS_LEFTX, -30000);
  SDL_JoystickSetVirtualAxis(stick.get(), SDL_CONTROLLER_AXIS_LEFTY, -30000);  // up is negative
  engine->Step();
  EXPECT_TRUE(input().Held(Key::Left));
  EXPECT_TRUE(input().Held(Key::Up));
  EXPECT_FALSE(input().Held(Key::Down));

  // The stick is still pushed to the left when the pad goes away, so the last check shows that
  // unplugging releases held keys. The handle is closed before the device is detached.
  stick.reset();
  SDL_JoystickDetachVirtual(index);
  engine->Step();
  EXPECT_EQ(input().gamepadCount(), 0);
  EXPECT_FALSE(input().Held(Key::Left));
}

TEST_F(InputLive, QuitEventEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // Step returns false once quit has been requested, which is what ends a loop built on it.
  EXPECT_FALSE(engine->Step());
  EXPECT_TRUE(input().quitRequested());
}

}  // namespace
}  // namespace eng
