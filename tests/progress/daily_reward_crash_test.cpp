// A process killed at any moment while it collects daily rewards never keeps
// a reward without its day marked, nor a day marked without its reward, so a
// day's reward is never had twice nor lost. The child collects one day after
// another on a file store and reports each collect that returned; the parent
// kills it at varied moments and checks, on the reopened store, that the
// coins are exactly one reward per day up to the stored day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "progress/daily_reward_calendar.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"
#include "tests/progress/crash_child.h"

namespace {

constexpr char kChildDbVariable[] = "DAILY_REWARD_CRASH_CHILD_DB";
constexpr int kRounds = 6;
constexpr int64_t kStartCoins = 500;
constexpr int kReward = 100;
constexpr int64_t kFirstDayMs = 1798156800000LL;  // 2026-12-25 00:00 UTC
constexpr int64_t kDayMs = 86400000LL;

int DateOfDay(int day) { return daily_reward_calendar::DateOf(kFirstDayMs + day * kDayMs); }

TEST(DailyRewardCrashChild, CollectEveryDay) {
  const char* path = std::getenv(kChildDbVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of DailyRewardCrash";
  eng::EngineConfig config = eng::test::HeadlessConfig();
  config.prefsPath = path;
  eng::Engine engine(config);
  AntiCheatPref::SetStore(nullptr);
  GameManager::ResetForTests();
  GameManager::Init();
  GameManager::me.coin = kStartCoins;
  GameManager::me.SaveToLocal();
  crash_child::Report(0);
  for (int32_t day = 0;; ++day) {
    if (!daily_reward_calendar::Collect(DateOfDay(day), RewardKind::COIN, kReward)) std::_Exit(3);
    crash_child::Report(day + 1);
  }
}

TEST(DailyRewardCrash, KilledWhileCollectingKeepsEachDaysRewardWithItsDay) {
  const auto dir = std::filesystem::temp_directory_path() / ("daily_reward_crash_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dbPath = (dir / ("prefs" + std::to_string(round) + ".db")).string();
    const crash_child::Killed killed = crash_child::RunAndKill("DailyRewardCrashChild.CollectEveryDay",
                                                               kChildDbVariable, dbPath, 2 + round * 13, round * 700);
    ASSERT_TRUE(killed.bySignal) << "the child ended on its own";
    {
      eng::EngineConfig config = eng::test::HeadlessConfig();
      config.prefsPath = dbPath;
      eng::Engine engine(config);
      AntiCheatPref::SetStore(nullptr);
      const int stored = daily_reward_calendar::StoredDate();
      int daysCollected = 0;
      while (daysCollected <= killed.lastReport + 1 && stored != 0 && DateOfDay(daysCollected) <= stored)
        ++daysCollected;
      const User user = User::LoadFromLocal();
      EXPECT_EQ(user.coin, kStartCoins + int64_t{kReward} * daysCollected) << "stored day " << stored;
      // The last collect reported, or the one under way when the kill came.
      EXPECT_GE(daysCollected, killed.lastReport);
      EXPECT_LE(daysCollected, killed.lastReport + 1);
    }
    GameManager::ResetForTests();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
