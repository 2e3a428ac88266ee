// The timer text: counting down to its finish callback (whole seconds, or
// ending at 1), the clock formats, counting up from the wall clock, the
// progress fill and the pulse while running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/core/test_engine.h"
#include "ui/widgets/time_count_down.h"

namespace {

class TimeCountDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* o = engine.activeScene().CreateObject("Timer");
    o->SetLocalScale({2, 2, 1});
    text = o->AddBehaviour<eng::UiText>();
    timer = o->AddBehaviour<TimeCountDown>();
  }
  /// Steps `seconds` of frames and returns each text that differed from the one before.
  std::vector<std::string> Run(float seconds) {
    std::vector<std::string> shown;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      engine.Step();
      if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    return shown;
  }

  eng::Engine engine{eng::test::HeadlessConfig()};
  eng::UiText* text = nullptr;
  TimeCountDown* timer = nullptr;
};

TEST_F(TimeCountDownTest, CountDownToOneShowsThreeTwoOneThenFinishesOnce) {
  int finished = 0;
  timer->RunDown(3, [&] { ++finished; }, true);
  std::vector<std::string> shown = Run(2.9f);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(finished, 0);
  Run(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->running);
  EXPECT_EQ(text->text, "1");  // the finishing frame leaves the text as it was
  Run(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimeCountDownTest, PlainCountDownShowsWholeSecondsDownToZeroAndFillsTheProgressImage) {
  eng::GameObject* bar = engine.activeScene().CreateObject("Bar");
  eng::UiImage* fill = bar->AddBehaviour<eng::UiImage>();
  timer->imgProgress.target.Reset(bar);
  fill->fillAmount = 0.2f;
  timer->RunDown(200, nullptr, false);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  Run(1.f / 60);
  EXPECT_EQ(text->text, "199");
  Run(100 - 1.f / 60);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
  Run(99.5f);
  EXPECT_EQ(text->text, "0");
  EXPECT_TRUE(timer->running);
  Run(1);  // passing 0 with no callback just stops
  EXPECT_FALSE(timer->running);
}

TEST_F(TimeCountDownTest, ACallbackMayStartTheNextCountDown) {
  int finished = 0;
  std::function<void()> again = [&] {
    if (++finished < 2) timer->RunDown(1, again, false);
  };
  timer->RunDown(1, again, false);
  Run(3);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(timer->running);
}

TEST(TimeCountDownFormat, ClockModeAndPlainFormats) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00s"},           {7, "07s"},           {59, "59s"},
      {61, "01m:01s"},      {3599, "59m:59s"},    {3600, "01h:00m"},
      {86399, "23h:59m"},   {86400, "1Day 00h"},  {9 * 86400 + 23 * 3600, "9Day 23h"},
      {10 * 86400 + 5 * 3600, "10Day 05h"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeCountDown::FormatClock(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(TimeCountDown::FormatRemain(2.5f, true, false), "3");
  EXPECT_EQ(TimeCountDown::FormatRemain(0.2f, false, false), "0");
  EXPECT_EQ(TimeCountDown::FormatRemain(59.9f, true, true), "01m:00s");
}

TEST_F(TimeCountDownTest, CountUpShowsWholeSecondsSinceItsStart) {
  timer->RunUp();
  EXPECT_EQ(text->text, "00:00");
  Run(2.5f);
  EXPECT_EQ(text->text, "2");
  EXPECT_FLOAT_EQ(timer->GetRemainTime(), 2);
  EXPECT_TRUE(timer->running);
}

TEST_F(TimeCountDownTest, PulsesAboutItsCreationScaleWhileRunning) {
  timer->scaleTo = 1.2f;
  timer->RunDown(10, nullptr, false);
  Run(0.45f);  // near the end of the way out (eased)
  EXPECT_NEAR(timer->gameObject().localScale().x, 2.4f, 0.02f);
  Run(0.5f);  // near the end of the way back
  EXPECT_NEAR(timer->gameObject().localScale().x, 2, 0.02f);
  timer->running = false;
  const std::string shownWhenStopped = text->text;
  Run(1.5f);
  EXPECT_NEAR(timer->gameObject().localScale().x, 2, 0.001f);
  EXPECT_EQ(text->text, shownWhenStopped);  // stopped: no more counting
}

}  // namespace
