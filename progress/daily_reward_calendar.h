// The daily reward's calendar: which day it is, whether today's reward is
// still due, and collecting it. The day is the UTC calendar day of the wall
// clock (AppUtils::CurrentTimeMiliseconds), written yyyymmdd; the day last
// collected is stored under "pref_date_get_reward". A stored day later than
// today means the clock was moved back: it counts as collected today (logged),
// so turning the clock back and forth never pays twice.
#pragma once

#include <cstdint>

#include "progress/reward_grant.h"

namespace daily_reward_calendar {

/// yyyymmdd of the UTC day at `utcMs` (ms since 1970).
int DateOf(int64_t utcMs);
/// 0 Sunday ... 6 Saturday at `utcMs`.
int DayOfWeekOf(int64_t utcMs);
/// DateOf / DayOfWeekOf now.
int Today();
int TodayDayOfWeek();

/// The day last collected; 0 when never.
int StoredDate();
/// Today's reward has not been collected (a stored day after `today` is
/// logged and counts as collected).
bool IsDue(int today);
/// Collected on `today` (the stored day is `today` or, clock moved back, later).
bool CollectedOn(int today);

/// Grants `amount` of `kind` and stores `today` as collected, together.
/// Nothing when it is not due; false then, and when the store refused it.
bool Collect(int today, RewardKind kind, int amount);

}  // namespace daily_reward_calendar
