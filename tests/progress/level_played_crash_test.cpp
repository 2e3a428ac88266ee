// The count of played levels and each level's played flag are kept together:
// a process killed at any moment while levels start never leaves a count that
// differs from the number of flags (a count ahead of its flags would count a
// level twice at its next start). The child starts levels 1, 2, 3, ... in a
// loop on a file store; the parent kills it at varied moments and compares.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/pref_keys.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/progress/crash_child.h"

namespace {

using Mode = Constant::Mode;

constexpr char kChildDbVariable[] = "LEVEL_PLAYED_CHILD_DB";
constexpr int kRounds = 8;

// Runs only as the child of the test below.
TEST(LevelPlayedCrashChild, StartLoop) {
  const char* path = std::getenv(kChildDbVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of LevelPlayedCrash";
  auto store = crash_child::OpenFileStore(path);
  AntiCheatPref::SetStore(store.get());
  for (int32_t level = 1;; ++level) {
    GameManager::SetLevelPlayed(level, Mode::NORMAL);
    crash_child::Report(level);
  }
}

TEST(LevelPlayedCrash, TheCountAlwaysMatchesThePlayedFlags) {
  const auto dir = std::filesystem::temp_directory_path() / ("level_played_crash_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dbPath = (dir / ("prefs" + std::to_string(round) + ".db")).string();
    const crash_child::Killed killed = crash_child::RunAndKill("LevelPlayedCrashChild.StartLoop", kChildDbVariable,
                                                               dbPath, 2 + round * 11, round * 450);
    ASSERT_TRUE(killed.bySignal) << "the child ended on its own";

    auto store = crash_child::OpenFileStore(dbPath);
    int flags = 0;
    for (int level = 1; level <= killed.lastReport + 1; ++level)
      flags += store->GetInt(pref_keys::LevelPlayed(Mode::NORMAL, level), 0);
    EXPECT_GE(flags, killed.lastReport);
    EXPECT_EQ(store->GetInt(pref_keys::NumLevelPlayed(Mode::NORMAL), 0), flags);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
