// Buttons under scripted pointers: the event sequences of a tap, a release
// elsewhere, sliding on and off while pressed, hover, several fingers,
// disabled buttons, topmost-first hit tests and buttons hidden mid-press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test_support.h"

namespace eng {
namespace {

// Drives real buttons with injected pointers and checks the exact text log of what they report.
// Listen hooks a button's callbacks to this shared log, Finger and Lift change a pointer and run
// one frame, and Take hands over the log and empties it. A test therefore alternates pointer steps
// with Take, and an expectation covers whatever was logged since the previous Take. Because the
// log is global and outlives a fixture, SetUp clears it before making the two standard buttons.
std::vector<std::string> g_events;

// Builds entries such as "Left:press(down)#1". The "(down)" part reflects the pointer's state in
// the event, so a release or click reads "Left:release#1" without it.
std::string Describe(const std::string& name, const char* what, const PointerEvent& e) {
  return name + ":" + what + (e.pointerDown ? "(down)" : "") + "#" + std::to_string(e.pointerId);
}

// Appends to the button's callback lists, so callbacks a test adds later run after the logging.
// The name is captured by value because the lambdas outlive this function.
void Listen(Button* b) {
  std::string name = b->gameObject().name();
  b->onPress.push_back([name](const PointerEvent& e) { g_events.push_back(Describe(name, "press", e)); });
  b->onRelease.push_back([name](const PointerEvent& e) { g_events.push_back(Describe(name, "release", e)); });
  b->onEnter.push_back([name](const PointerEvent& e) { g_events.push_back(Describe(name, "enter", e)); });
  b->onExit.push_back([name](const PointerEvent& e) { g_events.push_back(Describe(name, "exit", e)); });
  b->onClick.push_back([name](const PointerEvent& e) { g_events.push_back(Describe(name, "click", e)); });
}

// A game-side button: sees every pointer event through the hooks.
class HookButton : public Button {
 public:
  // Kept apart from g_events so a test can tell the virtual hooks from the public callbacks, which
  // Listen also attaches to this button.
  std::vector<std::string> hooks;

 protected:
  void OnPointerDown(const PointerEvent& e) override { hooks.push_back(Describe("hook", "down", e)); }
  void OnPointerUp(const PointerEvent& e) override { hooks.push_back(Describe("hook", "up", e)); }
  void OnPointerEnter(const PointerEvent& e) override { hooks.push_back(Describe("hook", "enter", e)); }
  void OnPointerExit(const PointerEvent& e) override { hooks.push_back(Describe("hook", "exit", e)); }
  void OnPointerClick(const PointerEvent& e) override { hooks.push_back(Describe("hook", "click", e)); }
};

// 1920x1080 so reference pixels are screen pixels. Left button spans x 100..300,
// right button x 400..600, both y 800..1000 (top-left origin).
class UiButton : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    left = MakeButton<Button>("Left", {200, 180});
    right = MakeButton<Button>("Right", {500, 180});
  }

  // T must derive from Button, since Listen takes a Button pointer. The centre is measured upwards
  // from the lower-left corner while pointer positions run downwards from the top: a centre of
  // {200, 180} is hit at {200, 900}, as 1080 - 180 = 900.
  template <class T = Button>
  T* MakeButton(const std::string& name, Vec2 centreFromLowerLeft) {
    UiRect* r = test::AddWidget(engine.activeScene(), name, nullptr, {0, 0}, {0, 0}, {.5f, .5f}, centreFromLowerLeft,
                                {200, 200});
    T* b = r->gameObject().AddBehaviour<T>();
    Listen(b);
    return b;
  }

  // The pointer stays injected afterwards, even with down false, so it goes on hovering until Lift
  // removes it.
  void Finger(int id, Vec2 at, bool down) {
    engine.input().InjectPointer(id, at, down);
    engine.Step();
  }
  void Lift(int id) {
    engine.input().RemoveInjectedPointer(id);
    engine.Step();
  }
  // Emptying the log on reading keeps earlier events out of the next expectation; calling it
  // without using the result discards set-up events.
  std::vector<std::string> Take() { return std::exchange(g_events, {}); }

  Engine engine{test::ScreenConfig(1920, 1080)};
  Button* left = nullptr;
  Button* right = nullptr;
};

TEST_F(UiButton, TapPressesReleasesAndClicks) {
  Finger(1, {200, 900}, true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:enter(down)#1", "Left:press(down)#1"}));
  EXPECT_TRUE(left->isPressed());
  EXPECT_EQ(left->pressingPointer(), 1);
  EXPECT_EQ(left->currentTint(), left->pressedTint);
  // The finger drifts by 10 and 5 pixels but is still inside the button, so this counts as a
  // click.
  Finger(1, {210, 905}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:release#1", "Left:click#1"}));
  EXPECT_FALSE(left->isPressed());
  Lift(1);  // the finger is gone: it leaves the button
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:exit#1"}));
  EXPECT_FALSE(left->isHovered());
  EXPECT_EQ(right->isHovered(), false);
}

TEST_F(UiButton, FingerLiftedWithoutAnUpFrameStillReleasesAndClicks) {
  Finger(1, {200, 900}, true);
  Take();
  Lift(1);  // the input reports the release where the finger was, then drops it
  // Two frames pass before the log is read, one in Lift and this one. The expectation fixes the
  // order of release, click and exit, not the frame in which they arrive.
  engine.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:release#1", "Left:click#1", "Left:exit#1"}));
}

TEST_F(UiButton, SlidingOffExitsAndReleasingElsewhereDoesNotClick) {
  Finger(1, {200, 900}, true);
  Take();
  Finger(1, {350, 900}, true);  // between the buttons
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:exit(down)#1"}));
  EXPECT_EQ(left->currentTint(), left->normalTint);  // still held, but not over it
  // The button that was pressed still hears the release although the pointer is in the gap, so it
  // can end its press; the click is withheld.
  Finger(1, {350, 900}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:release#1"}));
}

TEST_F(UiButton, SlidingFromOneButtonOntoAnotherExitsOneAndEntersTheOtherPressed) {
  Finger(1, {200, 900}, true);
  Take();
  Finger(1, {500, 900}, true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:exit(down)#1", "Right:enter(down)#1"}));
  EXPECT_FALSE(right->isPressed());  // entering is not a press; a game button may treat it as one
  Finger(1, {500, 900}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:release#1"}));  // the press began on Left
}

TEST_F(UiButton, MouseHoverEntersAndExitsWithoutPressing) {
  Finger(kMousePointerId, {50, 50}, false);
  Finger(kMousePointerId, {500, 900}, false);
  // y 700 is above the button's top edge at 800, which gives the exit. The first position, {50,
  // 50}, touches no button and logs nothing.
  Finger(kMousePointerId, {500, 700}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Right:enter#0", "Right:exit#0"}));
}

TEST_F(UiButton, TwoFingersPressTwoButtonsAtOnce) {
  // Both pointers are injected before a single step so that the presses land in the same frame;
  // two Finger calls would spread them over two.
  engine.input().InjectPointer(1, {200, 900}, true);
  engine.input().InjectPointer(2, {500, 900}, true);
  engine.Step();
  EXPECT_TRUE(left->isPressed());
  EXPECT_TRUE(right->isPressed());
  Finger(2, {500, 900}, false);
  EXPECT_TRUE(left->isPressed());
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:enter(down)#1", "Left:press(down)#1", "Right:enter(down)#2",
                                              "Right:press(down)#2", "Right:release#2", "Right:click#2"}));
}

// With interactable false the callbacks stay silent, while the virtual enter, down and up hooks
// still run. The click hook does not.
TEST_F(UiButton, DisabledButtonsFireNoCallbacksButSubclassesHearThePointer) {
  left->interactable = false;
  auto* hooked = MakeButton<HookButton>("Hooked", {800, 180});  // x 700..900
  hooked->interactable = false;
  Finger(1, {200, 900}, true);
  Finger(1, {200, 900}, false);
  Finger(2, {800, 900}, true);
  Finger(2, {800, 900}, false);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(hooked->hooks, (std::vector<std::string>{"hook:enter(down)#2", "hook:down(down)#2", "hook:up#2"}));
  EXPECT_EQ(left->currentTint(), left->disabledTint);

  // Finger 1 is still resting on Left, yet enabling the button brings no late enter for it. The
  // new id 3 gets its own full sequence.
  left->interactable = true;
  Finger(3, {200, 900}, true);
  Finger(3, {200, 900}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:enter(down)#3", "Left:press(down)#3", "Left:release#3",
                                              "Left:click#3"}));
}

TEST_F(UiButton, TopmostWidgetTakesThePointerAndBlocksWhatIsUnder) {
  // x 200 lies in both Left (100..300) and Over (150..350), so the point tests which of the two
  // wins.
  Button* over = MakeButton<Button>("Over", {250, 180});  // later root: drawn above Left, x 150..350
  Finger(1, {200, 900}, true);
  Finger(1, {200, 900}, false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Over:enter(down)#1", "Over:press(down)#1", "Over:release#1",
                                              "Over:click#1"}));
  EXPECT_FALSE(left->isHovered());
  Lift(1);

  // A plain image on top catches pointers without being a button.
  UiRect* cover = test::AddWidget(engine.activeScene(), "Cover", nullptr, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
  cover->gameObject().AddBehaviour<UiImage>();
  // Drops the exit that lifting finger 1 caused, so the next check sees finger 2 alone.
  Take();
  Finger(2, {500, 900}, true);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(engine.ui().HitTest({500, 900}), nullptr);
  // Takes effect in the next hit test without a frame in between.
  cover->gameObject().GetBehaviour<UiImage>()->raycastTarget = false;
  EXPECT_EQ(engine.ui().HitTest({500, 900}), right);
  (void)over;
}

TEST_F(UiButton, ChildGraphicsCountAsTheButton) {
  // The icon's lower-left corner is pinned to the button's upper-right corner, so {620, 780} is
  // outside the button's own rectangle and can reach it only through the child.
  UiRect* icon = test::AddWidget(engine.activeScene(), "Icon", &right->gameObject(), {1, 1}, {1, 1}, {0, 0}, {},
                                 {50, 50});  // beside the button: x 600..650, y 750..800
  icon->gameObject().AddBehaviour<UiImage>();
  Finger(1, {620, 780}, true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Right:enter(down)#1", "Right:press(down)#1"}));
}

TEST_F(UiButton, ButtonHiddenMidPressHearsNothingMore) {
  // Runs after the logging callback from Listen, so the press is recorded before the object is
  // switched off in the middle of the event. Release, click and exit must then stay away, and the
  // pressed and hovered states must be cleared.
  left->onPress.push_back([this](const PointerEvent&) { left->gameObject().SetActive(false); });
  Finger(1, {200, 900}, true);
  Finger(1, {200, 900}, false);
  Lift(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left:enter(down)#1", "Left:press(down)#1"}));
  EXPECT_FALSE(left->isPressed());
  EXPECT_FALSE(left->isHovered());
}

}  // namespace
}  // namespace eng
