// The daily reward's days and its once-a-day collect.
#include "progress/daily_reward_calendar.h"

#include <chrono>
#include <string>

#include "foundation/app_utils.h"
#include "foundation/pref_keys.h"
#include "progress/profile_transaction.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

// Turns a UTC time into a calendar day and pays the reward at most once for it. DayOf floors to
// whole days, and both DateOf and DayOfWeekOf build on it, so they change at the same midnight.
// Collect checks the stored date through IsDue, then grants and stores the new date in one
// transaction.
std::chrono::sys_days DayOf(int64_t utcMs) {
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_time<std::chrono::milliseconds>(
      std::chrono::milliseconds(utcMs)));
}

}  // namespace

int daily_reward_calendar::DateOf(int64_t utcMs) {
  const std::chrono::year_month_day ymd{DayOf(utcMs)};
  // Later days give larger numbers, which CollectedOn needs for its comparison: 5 March 2024 is
  // 20240000 + 300 + 5 = 20240305.
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int daily_reward_calendar::DayOfWeekOf(int64_t utcMs) {
  return static_cast<int>(std::chrono::weekday{DayOf(utcMs)}.c_encoding());
}

int daily_reward_calendar::Today() { return DateOf(AppUtils::CurrentTimeMiliseconds()); }
int daily_reward_calendar::TodayDayOfWeek() { return DayOfWeekOf(AppUtils::CurrentTimeMiliseconds()); }

// The default 0 lies below every date of our era, so a player who never collected is due.
int daily_reward_calendar::StoredDate() { return AntiCheatPref::GetInt(pref_keys::kDateGetReward, 0); }

bool daily_reward_calendar::CollectedOn(int today) {
  const int stored = StoredDate();
  if (stored > today) {
    AppUtils::LogError("DailyReward: the last reward was collected on " + std::to_string(stored) + ", after today " +
                       std::to_string(today) + ": the clock moved back; today counts as collected");
    return true;
  }
  return stored == today;
}

bool daily_reward_calendar::IsDue(int today) { return !CollectedOn(today); }

bool daily_reward_calendar::Collect(int today, RewardKind kind, int amount) {
  if (!IsDue(today)) return false;
  return profile_transaction::Run("daily reward " + std::to_string(today), [&] {
    reward_grant::Grant(kind, amount);
    AntiCheatPref::SetInt(pref_keys::kDateGetReward, today);
  });
}
