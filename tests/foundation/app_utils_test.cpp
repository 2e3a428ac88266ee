// The other AppUtils helpers: logging behind the switch, the engine-driven
// clock and UTC dates, object removal, the version text, reachability.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "tests/foundation/foundation_test_engine.h"

namespace {

using AppUtilsTest = foundation_test::EngineFixture;

TEST_F(AppUtilsTest, VerboseLinesFollowTheSwitchAndErrorsAlwaysGoOut) {
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](eng::LogLevel level, std::string_view line) {
    lines.push_back((level == eng::LogLevel::Error ? "E:" : "I:") + std::string(line));
  });
  EXPECT_FALSE(Constant::SHOW_LOG) << "a normal run is quiet";
  AppUtils::Log("hidden");
  eng::LogInfo("engine hidden");
  AppUtils::LogError("failed quietly");
  // The switch is shared by the whole process, so it goes back to false below and later tests
  // start quiet.
  Constant::SHOW_LOG = true;
  AppUtils::Log("shown");
  eng::LogInfo("engine shown");
  AppUtils::LogError("failed");
  Constant::SHOW_LOG = false;
  eng::SetLogSink(previous);
  // Order matters as well as content: the two lines sent while the switch was off are missing, but
  // the error from that time is there.
  EXPECT_EQ(lines, (std::vector<std::string>{"E:failed quietly", "I:shown", "I:engine shown", "E:failed"}));
}

TEST_F(AppUtilsTest, ClockFollowsTheEngine) {
  // The test engine's wall clock starts at 1,700,000,000,000 ms: 2023-11-14 22:13:20 UTC.
  EXPECT_EQ(AppUtils::CurrentTimeMiliseconds(), 1'700'000'000'000);
  EXPECT_EQ(AppUtils::CurrentTimeSeconds(), 1'700'000'000);
  // Year x 10000 + month x 100 + day, in UTC.
  EXPECT_EQ(AppUtils::CurrentDateInt(), 20231114);
  for (int i = 0; i < 60; ++i) Frame();
  // Sixty frames make about one second; the 20 ms tolerance leaves room for rounding in the frame
  // step.
  EXPECT_NEAR(static_cast<double>(AppUtils::CurrentTimeMiliseconds()), 1'700'000'001'000.0, 20.0);
}

TEST(AppUtils, DateIntOfUtcMilliseconds) {
  // One millisecond before 1970 must fall on the previous day, so the day count has to round down;
  // rounding towards zero would give 19700101.
  const std::pair<int64_t, int> cases[] = {
      {0, 19700101},
      {-1, 19691231},
      {951'782'400'000, 20000229},      // leap day of a century year divisible by 400
      {951'868'799'999, 20000229},      // its last millisecond
      {4'107'542'400'000, 21000301},    // 2100 has no 29 February
      {1'709'164'800'000, 20240229},
  };
  for (const auto& [ms, date] : cases) EXPECT_EQ(AppUtils::DateIntOf(ms), date) << ms;
}

TEST_F(AppUtilsTest, RemoveAllChildDestroysChildrenAtTheFrameEnd) {
  eng::GameObject* parent = scene().CreateObject("Parent");
  scene().CreateObject("A", parent);
  // The second child is inactive, to show that removal doesn't skip such children.
  scene().CreateObject("B", parent)->SetActive(false);
  InFrame([&] {
    AppUtils::RemoveAllChild(parent);
    // A null parent is accepted and does nothing.
    AppUtils::RemoveAllChild(nullptr);
    // Both children are still attached here because destruction waits for the end of the frame,
    // which has passed once InFrame returns.
    EXPECT_EQ(parent->children().size(), 2u);
  });
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(scene().Find("Parent"), parent);
}

TEST(AppUtils, MinorVersionOfAVersionText) {
  EXPECT_EQ(AppUtils::MinorVersionOf("1.23.4"), 23);
  EXPECT_EQ(AppUtils::MinorVersionOf("2.0"), 0);
  EXPECT_EQ(AppUtils::GetAppVersion(), 0);  // the build's version is 1.0.0
  // The minor part must exist and be a number: these texts lack it, leave it empty or hold a
  // letter.
  for (const char* bad : {"1", "1.", "1.x.3", "1..2", ""})
    EXPECT_THROW(AppUtils::MinorVersionOf(bad), std::invalid_argument) << bad;
}

TEST(AppUtils, ReachabilityCanBeReplaced) {
  AppUtils::SetReachabilityCheck([] { return false; });
  EXPECT_FALSE(AppUtils::InternetAvaiable());
  // An empty function brings the device check back. Its answer depends on the machine's network,
  // so the next call ignores it.
  AppUtils::SetReachabilityCheck({});
  (void)AppUtils::InternetAvaiable();  // the device check runs without failing
}

}  // namespace
