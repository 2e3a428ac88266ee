// The daily reward's calendar against the real store: once per UTC day, the
// next day again, and a clock moved back never pays a second time.
#include <gtest/gtest.h>

#include "progress/daily_reward_calendar.h"
#include "tests/progress/progress_test_env.h"

namespace {

namespace cal = daily_reward_calendar;

// 2026-12-25 00:00:00 UTC, a Friday.
constexpr int64_t kChristmasMs = 1798156800000LL;
constexpr int64_t kDayMs = 86400000LL;

class DailyRewardCalendarTest : public progress_test::ProgressTest {
 protected:
  // GameManager::Init loads the profile that the cases below change and read through
  // GameManager::me.
  void SetUp() override { GameManager::Init(); }
};

TEST_F(DailyRewardCalendarTest, DatesAndWeekdaysAreThoseOfTheUtcDay) {
  // Dates are whole numbers in year, month, day order, so a later day compares as a larger number.
  EXPECT_EQ(cal::DateOf(kChristmasMs), 20261225);
  // One millisecond before midnight still belongs to the 24th.
  EXPECT_EQ(cal::DateOf(kChristmasMs - 1), 20261224);
  EXPECT_EQ(cal::DateOf(kChristmasMs + 7 * kDayMs), 20270101);
  EXPECT_EQ(cal::DayOfWeekOf(kChristmasMs), 5);
  // Weekdays count from Sunday as 0, so two days after Friday (5) wraps to 0 instead of reaching
  // 7.
  EXPECT_EQ(cal::DayOfWeekOf(kChristmasMs + 2 * kDayMs), 0);
  EXPECT_EQ(cal::DateOf(0), 19700101);
  EXPECT_EQ(cal::DayOfWeekOf(0), 4);
}

TEST_F(DailyRewardCalendarTest, OnceADayThenAgainTheNextDay) {
  GameManager::me.coin = 0;
  EXPECT_TRUE(cal::IsDue(20261225));
  EXPECT_TRUE(cal::Collect(20261225, RewardKind::COIN, 300));
  EXPECT_FALSE(cal::IsDue(20261225));
  EXPECT_FALSE(cal::Collect(20261225, RewardKind::COIN, 300));
  // The refused second collect paid nothing: 300, not 600.
  EXPECT_EQ(GameManager::me.coin, 300);
  EXPECT_EQ(prefs().GetInt("pref_date_get_reward"), 20261225);
  EXPECT_TRUE(cal::Collect(20261226, RewardKind::BULLET, 4));
  // The profile held 5 bullets before this reward of 4.
  EXPECT_EQ(GameManager::me.bullet, 9);
  // Reward and date were stored together.
  EXPECT_EQ(User::LoadFromLocal().bullet, 9);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DailyRewardCalendarTest, AClockMovedBackCountsAsCollectedAndIsLogged) {
  // The stored day lies five days after the one asked for, so a mere "differs from today" check
  // would pay again.
  prefs().SetInt("pref_date_get_reward", 20261230);
  EXPECT_FALSE(cal::IsDue(20261225));
  EXPECT_FALSE(cal::Collect(20261225, RewardKind::COIN, 100));
  EXPECT_EQ(GameManager::me.coin, 0);
  EXPECT_EQ(prefs().GetInt("pref_date_get_reward"), 20261230);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("clock moved back"), std::string::npos);
}

}  // namespace
