// A process killed at any moment while it saves the profile leaves the old or
// the new profile readable, never a torn one and never an empty one over a
// saved one. The parent starts this same test binary as a child that saves in
// a loop and reports each save that returned, kills it with SIGKILL at varied
// moments, then reopens the file store and checks what is there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "progress/anti_cheat_pref.h"
#include "progress/user.h"

extern char** environ;

namespace {

constexpr char kChildDbVariable[] = "PROGRESS_SAVE_CHILD_DB";
constexpr int kReportFd = 3;  // the child's end of the pipe
constexpr int kRounds = 8;
constexpr int kMaxNameFill = 300;  // bytes; varies the size of each saved profile

std::unique_ptr<eng::Prefs> OpenFileStore(const std::string& path) {
  eng::EngineConfig config;
  config.prefsPath = path;
  return eng::OpenPrefs(config);
}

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
    if (write(kReportFd, &i, sizeof i) != sizeof i) std::_Exit(2);
  }
}

pid_t StartChild(const std::string& dbPath, int pipeWriteEnd, int pipeReadEnd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildDbVariable) + "=" + dbPath);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=ProfileSaveCrashChild.SaveLoop";
  char* argv[] = {exe.data(), filter.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeReadEnd);
  posix_spawn_file_actions_adddup2(&actions, pipeWriteEnd, kReportFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Reads reports until `count` more arrived (or the pipe closed); returns the last one.
int32_t ReadReports(int fd, int count, int32_t last) {
  for (int n = 0; count < 0 || n < count; ++n) {
    int32_t value = 0;
    if (read(fd, &value, sizeof value) != sizeof value) break;
    last = value;
  }
  return last;
}

TEST(ProfileSaveCrash, KilledDuringSavesLeavesAWholeProfile) {
  const auto dir = std::filesystem::temp_directory_path() / ("profile_crash_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dbPath = (dir / ("prefs" + std::to_string(round) + ".db")).string();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = StartChild(dbPath, fds[1], fds[0]);
    close(fds[1]);
    ASSERT_GT(child, 0);

    // Let it save a varied number of times, then kill it at a varied moment.
    int32_t reported = ReadReports(fds[0], 3 + round * 23, 0);
    usleep(static_cast<useconds_t>(round * 700));
    kill(child, SIGKILL);
    reported = ReadReports(fds[0], -1, reported);  // saves that returned before the kill
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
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
