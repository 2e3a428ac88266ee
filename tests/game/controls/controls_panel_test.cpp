// The on-screen controls template: every button the session looks for, laid
// out inside the screen and apart from each other on 4:3 to 21:9 screens,
// hidden on a desktop until a finger touches, hidden by keys and brought back
// by a touch. Also the direction pad's rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/camera/register_types.h"
#include "game/camera/view_circle_zoom.h"
#include "game/controls/controls_panel.h"
#include "game/controls/move_control.h"
#include "game/controls/register_types.h"
#include "game/skills/register_types.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/widgets/base_button.h"

namespace {

// ButtonDown is not in this list and is looked up separately, so the size and overlap checks do
// not cover it.
const std::vector<std::string> kButtons = {"ButtonLeft", "ButtonRight",    "ButtonJump",     "ButtonFire",
                                           "ButtonPause", "ButtonUsePower", "ButtonUseBullet"};

// The data folder is needed on top of the plain screen set-up because the tests load prefabs from
// it.
eng::EngineConfig Screen(int w, int h) {
  eng::EngineConfig c = eng::test::ScreenConfig(w, h);
  c.dataDir = TEST_DATA_DIR;
  return c;
}

// Owns an engine with the controls prefab already in its scene. `root` and `panel` are borrowed
// from that scene and dangle once the object is destroyed, so a test that destroys `root` must not
// use `panel` afterwards. The types are registered before the prefab that uses them is created,
// and one step runs so that tests start from a panel that has lived through a frame.
struct Panel {
  explicit Panel(int w, int h) : engine(Screen(w, h)) {
    RegisterControlsTypes(engine.types());
    RegisterSkillTypes(engine.types());
    root = engine.activeScene().Instantiate("Prefabs/UI/Controls");
    panel = root->GetBehaviour<ControlsPanel>();
    engine.Step();
  }
  /// Shown or hidden.
  eng::GameObject* Object(const std::string& name) {
    eng::GameObject* found = nullptr;
    // The walk cannot stop early, so the null check on `found` makes the first object with the
    // name win.
    engine.activeScene().ForEach([&](eng::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }
  // Null means either that no object has the name or that the object has no BaseButton. Tests that
  // use the result without a check rely on the prefab having the button.
  BaseButton* Button(const std::string& name) {
    eng::GameObject* o = Object(name);
    return o ? o->GetBehaviour<BaseButton>() : nullptr;
  }
  // Dereferences both lookups unchecked, so the name must belong to an object with a UiRect. The
  // aspect-ratio test asserts the button exists before it asks for the rectangle.
  eng::PixelRect Rect(const std::string& name) { return engine.ui().RectOf(*Object(name)->GetBehaviour<eng::UiRect>()); }
  eng::Engine engine;
  eng::GameObject* root = nullptr;
  ControlsPanel* panel = nullptr;
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 to 10
// and one starting at x 10 are apart.
bool Overlap(const eng::PixelRect& a, const eng::PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ControlsPanelTest, ButtonsFitApartOnEveryAspectRatio) {
  // These are 4:3, 16:9 and 21:9 at one height, then 4:3 again on a smaller screen, which catches
  // sizes that fail to scale with the height.
  for (auto [w, h] : {std::pair{1440, 1080}, std::pair{1920, 1080}, std::pair{2520, 1080}, std::pair{1024, 768}}) {
    Panel p(w, h);
    ASSERT_NE(p.panel, nullptr);
    // Touch mode is forced since the panel starts in desktop mode, where most of these buttons are
    // hidden and the item buttons sit elsewhere. The step lets the new layout take effect before
    // it is measured.
    p.panel->SetTouchMode(true);
    p.engine.Step();
    for (size_t i = 0; i < kButtons.size(); ++i) {
      ASSERT_NE(p.Button(kButtons[i]), nullptr) << kButtons[i];
      eng::PixelRect r = p.Rect(kButtons[i]);
      EXPECT_GE(r.x, 0) << kButtons[i] << " at " << w << "x" << h;
      EXPECT_LE(r.x + r.w, w) << kButtons[i] << " at " << w << "x" << h;
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.h, h);
      // The limit follows the screen height: about 130 pixels at 1080 and 92 at 768.
      EXPECT_GE(r.h, h * 0.12f) << "big enough for a thumb";
      // Comparing with earlier buttons alone visits each pair once, and those buttons have already
      // passed the null check that Rect() depends on.
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Overlap(r, p.Rect(kButtons[j]))) << kButtons[i] << " and " << kButtons[j] << " at " << w;
    }
    EXPECT_NE(p.Button("ButtonDown"), nullptr) << "active at start, so the session finds it";
  }
}

TEST(ControlsPanelTest, OnADesktopTheTouchButtonsWaitForAFingerNotAMouseClick) {
  Panel p(1920, 1080);
  eng::GameObject* jump = &p.Button("ButtonJump")->gameObject();
  EXPECT_FALSE(p.panel->touchMode());
  EXPECT_FALSE(jump->activeInHierarchy()) << "hidden at the level start: it would cover the hero";
  EXPECT_TRUE(p.Button("ButtonPause")->gameObject().activeInHierarchy());
  // Press and release each get their own step, so the panel sees a whole click and not just the
  // final state.
  p.engine.input().InjectPointer(eng::kMousePointerId, {960, 300}, true);
  p.engine.Step();
  p.engine.input().InjectPointer(eng::kMousePointerId, {960, 300}, false);
  p.engine.Step();
  EXPECT_FALSE(jump->activeInHierarchy()) << "a mouse click is not a touch";
  // Any pointer other than kMousePointerId plays the finger here. The place and the press are the
  // same as for the mouse, so the id is the one difference that can bring the buttons up.
  p.engine.input().InjectPointer(1, {960, 300}, true);
  p.engine.Step();
  EXPECT_TRUE(jump->activeInHierarchy());
  // The next level starts with them shown: this player touches.
  p.engine.activeScene().Destroy(p.root);
  // The old panel has to be gone before the new one is made: Object() returns the first match by
  // name and could otherwise report on the old jump button.
  p.engine.Step();
  eng::GameObject* again = p.engine.activeScene().Instantiate("Prefabs/UI/Controls");
  p.engine.Step();
  EXPECT_TRUE(again->GetBehaviour<ControlsPanel>()->touchMode());
  EXPECT_TRUE(p.Object("ButtonJump")->activeInHierarchy());
}

TEST(ControlsPanelTest, OnADesktopTheItemButtonsSitUnderTheCountersWithTheirKeys) {
  Panel p(1920, 1080);
  ASSERT_FALSE(p.panel->touchMode());
  const eng::PixelRect screen{0, 0, 1920, 1080};
  for (const char* name : {"ButtonUseBullet", "ButtonUsePower"}) {
    // `y` is the top edge and grows downwards. On this screen the button must end left of x 480
    // and lie between y 162 and y 432.
    const eng::PixelRect r = p.Rect(name);
    EXPECT_TRUE(Overlap(r, screen)) << name << " on screen";
    EXPECT_LT(r.x + r.w, 1920 / 4) << name << " at the left edge, out of the way ahead of the hero";
    // Under the counters of the top row, above the ground a level starts the
    // hero on (in the bottom corner they stood over the hero's feet).
    EXPECT_GT(r.y, 1080 * 0.15f) << name << " below the counters";
    EXPECT_LT(r.y + r.h, 1080 * 0.4f) << name << " high above the ground";
  }
  EXPECT_TRUE(p.Object("ButtonUseBullet")->activeInHierarchy());
  // A missing key hint counts as not shown. The two positive checks that follow prove the hints
  // exist, which gives the later negative one its meaning.
  auto hintShown = [&](const char* name) {
    eng::GameObject* key = p.engine.activeScene().Find(std::string("ViewButton/") + name + "/Key");
    return key && key->activeInHierarchy();
  };
  EXPECT_TRUE(hintShown("ButtonUseBullet"));
  EXPECT_TRUE(hintShown("ButtonUsePower"));
  // The desktop rectangle is kept by value, because the same button is measured again after the
  // panel has moved it.
  const eng::PixelRect desk = p.Rect("ButtonUsePower");
  p.panel->SetTouchMode(true);
  p.engine.Step();
  const eng::PixelRect touch = p.Rect("ButtonUsePower");
  EXPECT_GT(touch.x, 1920 / 2) << "back at the thumb's place on the right";
  EXPECT_FALSE(Overlap(desk, touch));
  EXPECT_FALSE(hintShown("ButtonUsePower"));
  p.panel->SetTouchMode(false);
  p.engine.Step();
  // An exact match, so going to touch mode and back must not let the position drift.
  EXPECT_EQ(p.Rect("ButtonUsePower").x, desk.x) << "and to the corner again with keys";
}

TEST(ControlsPanelTest, TouchButtonsHideWhileKeysAreUsedAndReturnWithATouch) {
  Panel p(1920, 1080);
  p.engine.input().InjectPointer(1, {960, 300}, true);  // a touch player
  p.engine.Step();
  // The finger is lifted before the key is pressed, so the key arrives alone and the switch out of
  // touch mode can be put down to it.
  p.engine.input().RemoveInjectedPointer(1);
  p.engine.Step();
  ASSERT_TRUE(p.panel->touchMode());
  // These pointers stay usable through the mode changes, as the objects are switched off and on
  // but not destroyed.
  eng::GameObject* down = &p.Button("ButtonDown")->gameObject();
  eng::GameObject* left = &p.Button("ButtonLeft")->gameObject();
  eng::GameObject* jump = &p.Button("ButtonJump")->gameObject();
  eng::GameObject* pause = &p.Button("ButtonPause")->gameObject();
  down->SetActive(false);  // as the session does away from pipes
  p.engine.input().InjectKey(eng::Key::Right, true);
  p.engine.Step();
  EXPECT_FALSE(p.panel->touchMode());
  EXPECT_FALSE(left->activeInHierarchy());
  EXPECT_FALSE(jump->activeInHierarchy());
  EXPECT_TRUE(pause->activeInHierarchy()) << "pause stays";
  p.engine.input().InjectKey(eng::Key::Right, false);
  // The key is released in the same frame as the new touch, so no held key competes with the
  // finger.
  p.engine.input().InjectPointer(1, {960, 300}, true);
  p.engine.Step();
  EXPECT_TRUE(p.panel->touchMode());
  EXPECT_TRUE(left->activeInHierarchy());
  // `activeSelf` reads the object's own flag, whatever its parents do. A panel that brought
  // buttons back by switching each one on would overwrite the session's choice and fail here.
  EXPECT_FALSE(down->activeSelf()) << "the down button keeps its own state";
}

TEST(ControlsPanelTest, AThumbOnTheJumpButtonPressesIt) {
  Panel p(2520, 1080);
  p.panel->SetTouchMode(true);  // as on a phone
  eng::PixelRect r = p.Rect("ButtonJump");
  // The press lands in the middle of the button's measured rectangle, so this follows the whole
  // way from a screen position to the button. GetKeyDown() is read after a single step because it
  // reports the frame of the press.
  p.engine.input().InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, true);
  p.engine.Step();
  EXPECT_TRUE(p.Button("ButtonJump")->GetKeyDown());
}

TEST(ControlsPanelTest, IrisTemplateClosesFullyAndOpensAgain) {
  // This prefab stands apart from the controls panel, so the test builds a bare engine and
  // registers just the camera types.
  eng::Engine engine(Screen(1920, 1080));
  RegisterCameraTypes(engine.types());
  eng::GameObject* o = engine.activeScene().Instantiate("Prefabs/UI/ControlsIris");
  auto* iris = o->GetBehaviour<ViewCircleZoom>();
  auto* sprite = o->GetBehaviour<eng::SpriteRenderer>();
  ASSERT_NE(iris, nullptr);
  EXPECT_FALSE(o->activeSelf()) << "hidden until the session shows it";
  o->SetActive(true);
  iris->ZoomIn(true);
  // Sixty steps count as one second. The flag passed to ZoomIn() and ZoomOut() chooses full or
  // half speed, so closing must be done after 60 steps while opening must still be under way after
  // 60 and done after 120.
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(sprite->sprite, "art/ui/controls/iris_6.svg") << "closed after a second at full speed";
  iris->ZoomOut(false);
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_NE(sprite->sprite, "art/ui/controls/iris_0.svg") << "half speed takes longer than a second";
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(sprite->sprite, "art/ui/controls/iris_0.svg");
}

TEST(MoveControlTest, DirectionFromTheFingerOffset) {
  using D = MoveControl::MoveDirect;
  // The larger offset picks the axis, and a positive dy means up. {2, 1} is wider than high, so it
  // is horizontal. The tie {1, 1} goes to the vertical axis and gives UP, and {0, 0} is a tie
  // without a positive dy, so it gives DOWN.
  struct Case {
    float dx, dy;
    D expected;
  };
  // The right half names LEFT and the left half RIGHT, as the pad's art does.
  for (Case c : {Case{1, 2, D::UP}, Case{2, 1, D::LEFT}, Case{1, -2, D::DOWN}, Case{2, -1, D::LEFT},
                 Case{-1, 2, D::UP}, Case{-2, 1, D::RIGHT}, Case{-1, -2, D::DOWN}, Case{-2, -1, D::RIGHT},
                 Case{1, 1, D::UP}, Case{0, 0, D::DOWN}})
    EXPECT_EQ(MoveControl::DirectionOf(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(MoveControlTest, ReportsEachNewDirectionOnceAndLightsIt) {
  eng::Engine engine{eng::test::ScreenConfig(1920, 1080)};
  eng::UiRect* pad = eng::test::AddWidget(engine.activeScene(), "Pad", nullptr, {0, 0}, {0, 0}, {.5f, .5f},
                                          {300, 300}, {300, 300});
  std::vector<eng::UiImage*> images;
  // Created by hand so that its arms can be filled in before it joins the scene. The pad object
  // takes ownership at Attach(), and the raw pointer is just for looking at it afterwards.
  auto* control = new MoveControl();
  for (int i = 0; i < 4; ++i) {
    eng::UiRect* arm = eng::test::AddWidget(engine.activeScene(), "Arm", &pad->gameObject(), {.5f, .5f},
                                            {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
    images.push_back(arm->gameObject().AddBehaviour<eng::UiImage>());
    // The arms lie on top of the pad, so their images must not catch the finger. The pad's own
    // image, added after the loop, is the one to be hit.
    images.back()->raycastTarget = false;
    control->directImgs.push_back({"", &arm->gameObject()});
  }
  pad->gameObject().AddBehaviour<eng::UiImage>();
  pad->gameObject().Attach(std::unique_ptr<eng::Behaviour>(control));
  // Pad centre at (300, 780) on the screen; a finger right of it and slightly up.
  engine.input().InjectPointer(1, {400, 760}, true);
  // The finger is 100 pixels right of the centre and 20 above it, so the horizontal axis wins, and
  // the right half of the pad names LEFT.
  engine.Step();
  engine.Step();
  EXPECT_TRUE(control->GetPress(MoveControl::MoveDirect::LEFT));
  EXPECT_TRUE(control->GetClick(MoveControl::MoveDirect::LEFT));
  // GetClick() uses up the report: the second call is made without a step in between and already
  // gets false. Two callers asking in the same frame would therefore not both see the click.
  EXPECT_FALSE(control->GetClick(MoveControl::MoveDirect::LEFT)) << "once per new direction";
  // `images` follows the order of `directImgs`, so this shows that LEFT lights entry 2, and the
  // check after the next move that UP lights entry 1. Reordering the arms would light the wrong
  // picture.
  EXPECT_EQ(images[2]->color, control->pressColor);
  EXPECT_EQ(images[0]->color, control->normalColor);
  // Now 10 pixels right and 130 up, still on the pad, whose top edge is at y 630. The finger was
  // not lifted, so sliding to a new direction has to count as a new click.
  engine.input().InjectPointer(1, {310, 650}, true);
  engine.Step();
  EXPECT_TRUE(control->GetClick(MoveControl::MoveDirect::UP));
  EXPECT_EQ(images[1]->color, control->pressColor);
  engine.input().RemoveInjectedPointer(1);
  engine.Step();
  engine.Step();
  EXPECT_EQ(control->current(), MoveControl::MoveDirect::NON);
  for (auto* img : images) EXPECT_EQ(img->color, control->normalColor);
}

}  // namespace
