// A process killed at any moment while it saves the profile leaves the old or
// the new profile readable, never a torn one and never an empty one over a
// saved one. The parent starts this same test binary as a child that saves in
// a loop and reports each save that returned, kills it with SIGKILL at varied
// moments, then reopens the file store and checks what is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/app_utils.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/user.h"
#include "tests/progress/crash_child.h"

namespace {

using crash_child::OpenFileStore;

constexpr char kChildDbVariable[] = "PROGRESS_SAVE_CHILD_DB";
constexpr int kRounds = 8;
constexpr int kMaxNameFill = 300;  // bytes; varies the size of each saved profile

// The profile that save number `i` writes: coin i, a name whose length follows i.
std::string NameFor(int64_t i) { return "P_" + std::string(static_cast<size_t>(i % kMaxNameFill), 'x'); }

// Runs only as the child of the test below.
TEST(ProfileSaveCrashChild, SaveLoop) {
  const char* path = std::getenv(kChildDbVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of ProfileSaveCrash";
  auto store = OpenFileStore(path);
  AntiCheatPref::SetStore(store.get());
  AppUtils::Seed(1);
  User user = User::NewProfile();
  for (int32_t i = 1;; ++i) {
    user.coin = i;
    user.name = NameFor(i);
    user.numCollectedCoin = i * 7;
    user.SaveToLocal();
    crash_child::Report(i);
  }
}

TEST(ProfileSaveCrash, KilledDuringSavesLeavesAWholeProfile) {
  const auto dir = std::filesystem::temp_directory_path() / ("profile_crash_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dbPath = (dir / ("prefs" + std::to_string(round) + ".db")).string();
    // Let it save a varied number of times, then kill it at a varied moment.
    const crash_child::Killed killed = crash_child::RunAndKill("ProfileSaveCrashChild.SaveLoop", kChildDbVariable,
                                                               dbPath, 3 + round * 23, round * 700);
    ASSERT_TRUE(killed.bySignal) << "the child ended on its own";
    const int32_t reported = killed.lastReport;
    ASSERT_GT(reported, 0);

    auto store = OpenFileStore(dbPath);
    AntiCheatPref::SetStore(store.get());
    const std::string text = AntiCheatPref::GetString("pref_me", "");
    ASSERT_FALSE(text.empty()) << "a saved profile was lost";
    // Both copies come from the same save.
    EXPECT_EQ(store->GetString("pref_me", ""), text);
    const User user = User::FromJson(nlohmann::json::parse(text));
    // The last reported save, or the one under way when the kill came.
    EXPECT_GE(user.coin, reported);
    EXPECT_LE(user.coin, reported + 1);
    EXPECT_EQ(user.name, NameFor(user.coin));
    EXPECT_EQ(user.numCollectedCoin, user.coin * 7);
    AntiCheatPref::SetStore(nullptr);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
