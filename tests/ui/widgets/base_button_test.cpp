// BaseButton under scripted fingers: the press validity window, one report per
// press and release, edges kept for the physics step, sliding between buttons, disabled buttons, and the
// pressed, disabled and unselected looks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/button_sound.h"

namespace {

// 1920x1080, so reference pixels are screen pixels (top-left origin for
// fingers). Left spans x 100..300, right x 400..600, both y 800..1000.
class BaseButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the real player with a recorder, so tests can check which sound ids were asked for
    // and how often.
    SetButtonSoundPlayer([this](int id) { sounds.push_back(id); });
    left = Make("Left", {200, 180});
    right = Make("Right", {500, 180});
  }
  // The recorder captures this fixture, and the player is set through a free function that
  // outlives it. Left in place, it would write into a destroyed vector during a later test.
  void TearDown() override { SetButtonSoundPlayer(nullptr); }

  // Builds a 200 by 200 button around the given centre, measured from the bottom left corner of
  // the screen. BaseButton is added last because it records the image and text colours when it is
  // created, so the image and the label must already exist.
  BaseButton* Make(const char* name, eng::Vec2 centre) {
    eng::UiRect* r = eng::test::AddWidget(engine.activeScene(), name, nullptr, {0, 0}, {0, 0}, {.5f, .5f}, centre,
                                          {200, 200});
    r->gameObject().AddBehaviour<eng::UiImage>()->color = {1, 0.5f, 0.5f, 0.8f};
    eng::GameObject* label = engine.activeScene().CreateObject("Label", &r->gameObject());
    label->AddBehaviour<eng::UiRect>();
    label->AddBehaviour<eng::UiText>()->color = {0, 0, 0, 1};
    return r->gameObject().AddBehaviour<BaseButton>();
  }
  // Steps one frame after moving the pointer, so the button has already reacted when the test
  // polls it. Calling it again with a new position slides the same finger, as the pointer id stays
  // 1.
  void Finger(eng::Vec2 at, bool down = true) {
    engine.input().InjectPointer(1, at, down);
    engine.Step();
  }
  // Removes the pointer that Finger injects, so the id here must match the one there.
  void Lift() {
    engine.input().RemoveInjectedPointer(1);
    engine.Step();
    engine.Step();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  // Reads the image as it is now. The second half of the pair is the colour recorded at creation,
  // which the looks are worked out from.
  static float Alpha(BaseButton* b, size_t image) { return b->images()[image].first->color.a; }

  eng::Engine engine{eng::test::ScreenConfig(1920, 1080)};
  BaseButton* left = nullptr;
  BaseButton* right = nullptr;
  std::vector<int> sounds;
  // Fingers count y from the top and widgets from the bottom, so a centre at 180 is touched at
  // 1080 - 180 = 900.
  const eng::Vec2 kOnLeft{200, 900}, kOnRight{500, 900}, kNowhere{1000, 500};
};

TEST_F(BaseButtonTest, CreationRecordsTheImageAndTextColours) {
  ASSERT_EQ(left->images().size(), 1u);
  // The text sits on a child object, so the recording covers children as well as the button's own
  // object.
  ASSERT_EQ(left->texts().size(), 1u);
  EXPECT_EQ(left->images()[0].second, (eng::Color{1, 0.5f, 0.5f, 0.8f}));
  EXPECT_EQ(left->texts()[0].second, (eng::Color{0, 0, 0, 1}));
  EXPECT_NE(left->button(), nullptr);
}

TEST_F(BaseButtonTest, EachPressAndReleaseIsReportedOnce) {
  Finger(kOnLeft);
  EXPECT_EQ(sounds, std::vector<int>{4});
  // GetKeyPress tells whether the button is held and can be polled freely. GetKeyDown and GetKeyUp
  // use up their report, so the first poll gets true and the next false.
  EXPECT_TRUE(left->GetKeyPress());
  EXPECT_TRUE(left->GetKeyDown());
  EXPECT_FALSE(left->GetKeyDown()) << "a second poll in the same frame";
  EXPECT_FALSE(left->GetKeyUp());
  Frames(3);
  EXPECT_FALSE(left->GetKeyDown());
  EXPECT_TRUE(left->GetKeyPress());
  Lift();
  EXPECT_FALSE(left->GetKeyPress());
  EXPECT_TRUE(left->GetKeyUp());
  EXPECT_FALSE(left->GetKeyUp());
  EXPECT_FALSE(right->GetKeyDown());
}

// A frame tick polls GetKeyUp every frame; the physics step must still get
// the release, even when the release falls in a frame without a step.
TEST_F(BaseButtonTest, EachEdgeIsKeptForTheNextPhysicsStepWhateverTheFramePolls) {
  struct StepReader : eng::Behaviour {
    BaseButton* button = nullptr;
    int pressed = 0, released = 0;
    // These polls use up the per-frame reports on purpose. The edges kept for the physics step are
    // separate and must survive them.
    void Update() override {  // the frame's polls, as the hero's controls make them
      button->GetKeyUp();
      button->GetKeyDown();
    }
    void FixedUpdate() override {
      pressed += button->PressedSinceStep();
      released += button->ReleasedSinceStep();
    }
  };
  auto* reader = engine.activeScene().CreateObject("Reader")->AddBehaviour<StepReader>();
  reader->button = left;
  constexpr int kTaps = 60;  // a press and a release on alternate frames: some in frames without a step
  for (int tap = 0; tap < kTaps; ++tap) {
    // Calls the handlers directly instead of moving a finger, so each frame holds exactly one
    // edge.
    left->OnPress();
    engine.Step();
    left->OnRelease();
    engine.Step();
  }
  // Equality checks both directions: a lower sum means an edge was lost in a frame without a step,
  // a higher one that an edge was read twice.
  EXPECT_EQ(reader->pressed, kTaps);
  EXPECT_EQ(reader->released, kTaps);
}

TEST_F(BaseButtonTest, APressCountsOnlyWithinItsWindow) {
  struct Case {
    int framesBeforePoll;  // 1/60 s each
    bool counts;
  };
  // The limit lies between 11 and 12 frames: a first poll after 11/60 s, about 0.18 s, still
  // counts, and one after 12/60 s = 0.2 s comes too late.
  for (Case c : {Case{0, true}, Case{6, true}, Case{11, true}, Case{12, false}, Case{15, false}}) {
    Finger(kOnLeft);
    Frames(c.framesBeforePoll);
    EXPECT_EQ(left->GetKeyDown(), c.counts) << c.framesBeforePoll << " frames after the press";
    // The window limits only the report of the press. The held state lasts as long as the finger
    // stays.
    EXPECT_TRUE(left->GetKeyPress()) << "still held";
    Lift();
    // Uses up the release, so that it does not carry over into the next case.
    left->GetKeyUp();
  }
}

TEST_F(BaseButtonTest, SlidingFromLeftOntoRightReleasesLeftAndPressesRight) {
  Finger(kOnLeft);
  ASSERT_TRUE(left->GetKeyDown());
  // The finger moves in a single frame without lifting, so the release of left and the press of
  // right both come from the slide.
  Finger(kOnRight);
  EXPECT_FALSE(left->GetKeyPress());
  EXPECT_TRUE(left->GetKeyUp());
  EXPECT_TRUE(right->GetKeyPress());
  EXPECT_TRUE(right->GetKeyDown());
  EXPECT_EQ(sounds.size(), 2u) << "one click per button";
  Lift();
  EXPECT_FALSE(right->GetKeyPress());
  EXPECT_TRUE(right->GetKeyUp());
  EXPECT_FALSE(left->GetKeyUp()) << "the lift ends no second press of left";
}

TEST_F(BaseButtonTest, SlidingOffIntoEmptySpaceReleases) {
  Finger(kOnLeft);
  Finger(kNowhere);
  EXPECT_FALSE(left->GetKeyPress());
  EXPECT_TRUE(left->GetKeyUp());
  Finger(kOnLeft);
  EXPECT_TRUE(left->GetKeyPress()) << "sliding back on presses again";
}

// The pointer moves onto the button and off again without being down, so entering and leaving
// alone must set no flag and play no sound.
TEST_F(BaseButtonTest, AHoveringMouseNeitherPressesNorReleases) {
  engine.input().InjectPointer(eng::kMousePointerId, kOnLeft, false);
  engine.Step();
  engine.input().InjectPointer(eng::kMousePointerId, kNowhere, false);
  engine.Step();
  EXPECT_FALSE(left->GetKeyDown());
  EXPECT_FALSE(left->GetKeyUp());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(BaseButtonTest, ADisabledButtonClicksButSetsNoFlagsAndKeepsItsLook) {
  left->SetEnable(false);
  // Disabling multiplies the recorded alpha by 0.6: the image goes from 0.8 to 0.48 and the label
  // from 1 to 0.6.
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f * 0.6f);
  EXPECT_FLOAT_EQ(left->texts()[0].first->color.a, 0.6f);
  Finger(kOnLeft);
  EXPECT_EQ(sounds, std::vector<int>{4});
  EXPECT_FALSE(left->GetKeyPress());
  EXPECT_FALSE(left->GetKeyDown());
  // The pressed look would have enlarged the button, so a scale of 1 shows that it was not
  // applied.
  EXPECT_EQ(left->gameObject().localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f * 0.6f);
  Lift();
  EXPECT_FALSE(left->GetKeyUp());
  left->SetEnable(true);
  // Enabling brings back the recorded alpha exactly.
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f);
}

TEST_F(BaseButtonTest, SilentButtonPlaysNothing) {
  // Sound id 0 means silence. The press itself is still reported.
  left->soundButton = 0;
  Finger(kOnLeft);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(left->GetKeyDown());
}

TEST_F(BaseButtonTest, PressedLookScalesOrFadesAndReleaseRestores) {
  left->gameObject().SetLocalScale({2, 2, 1});
  // The press scales from normalScale, so it has to match the object's own scale. With a factor of
  // 1.2, {2, 2, 1} becomes {2.4, 2.4, 1.2}, and the release goes back to normalScale.
  left->normalScale = {2, 2, 1};
  left->useFade = true;
  Finger(kOnLeft);
  EXPECT_EQ(left->gameObject().localScale(), (eng::Vec3{2.4f, 2.4f, 1.2f}));
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f * 0.6f);
  Lift();
  EXPECT_EQ(left->gameObject().localScale(), (eng::Vec3{2, 2, 1}));
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f);
}

TEST_F(BaseButtonTest, UnselectedLookSurvivesAPress) {
  left->SetSelect(false);
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f * 0.48f);
  Finger(kOnLeft);
  Lift();
  // The release must return to the unselected alpha, 0.8 * 0.48 = 0.384, and not to the recorded
  // 0.8.
  EXPECT_FLOAT_EQ(Alpha(left, 0), 0.8f * 0.48f);
}

TEST_F(BaseButtonTest, ListenersHearPressHoldAndRelease) {
  std::vector<char> heard;
  // The order of the arguments is press, release, hold, with the hold listener last.
  left->AddPointerListener([&] { heard.push_back('d'); }, [&] { heard.push_back('u'); },
                           [&] { heard.push_back('h'); });
  Finger(kOnLeft);
  Frames(2);
  Lift();
  // Only a minimum is required, because the number of hold calls depends on how many frames pass.
  // The order is fixed: press first, hold in between, release last.
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard.front(), 'd');
  EXPECT_EQ(heard.back(), 'u');
  EXPECT_EQ(heard[1], 'h');
}

TEST_F(BaseButtonTest, HidingAHeldButtonReleasesIt) {
  Finger(kOnLeft);
  left->gameObject().SetActive(false);
  // No frame is stepped after hiding, so the release must happen within SetActive itself, while
  // the finger is still down.
  EXPECT_FALSE(left->GetKeyPress());
  EXPECT_TRUE(left->GetKeyUp());
}

}  // namespace
