// The harness of the crash tests: the test binary starts itself again as a
// child that runs one test (selected by a gtest filter, told its store's path
// through an environment variable), writes in a loop and reports each write
// that returned through a pipe; the parent kills it with SIGKILL at varied
// moments and then checks what the file store kept.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

extern char** environ;

namespace crash_child {

/// The child's end of the report pipe.
constexpr int kReportFd = 3;

inline std::unique_ptr<eng::Prefs> OpenFileStore(const std::string& path) {
  eng::EngineConfig config;
  config.prefsPath = path;
  return eng::OpenPrefs(config);
}

/// Starts this binary running only `testName`, with `variable`=`dbPath` in its
/// environment and the pipe's write end as kReportFd. Returns its pid, or -1.
inline pid_t Start(const std::string& testName, const char* variable, const std::string& dbPath, int pipeWriteEnd,
                   int pipeReadEnd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(variable) + "=" + dbPath);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=" + testName;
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

/// Child side: reports one returned write; ends the child when the parent is gone.
inline void Report(int32_t value) {
  if (write(kReportFd, &value, sizeof value) != sizeof value) std::_Exit(2);
}

/// Reads reports until `count` more arrived (all of them when < 0, or until
/// the pipe closed); returns the last one, `last` when none came.
inline int32_t ReadReports(int fd, int count, int32_t last) {
  for (int n = 0; count < 0 || n < count; ++n) {
    int32_t value = 0;
    if (read(fd, &value, sizeof value) != sizeof value) break;
    last = value;
  }
  return last;
}

/// What a killed child got done.
struct Killed {
  int32_t lastReport = 0;  ///< the last write it reported as returned (0: none)
  bool bySignal = false;   ///< false when it ended on its own (a broken run)
};

/// Starts the child, lets it report `reports` writes, waits `delayUs` more,
/// kills it and collects every report it made before the kill.
inline Killed RunAndKill(const std::string& testName, const char* variable, const std::string& dbPath, int reports,
                         useconds_t delayUs) {
  Killed result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const pid_t child = Start(testName, variable, dbPath, fds[1], fds[0]);
  close(fds[1]);
  if (child <= 0) {
    close(fds[0]);
    return result;
  }
  result.lastReport = ReadReports(fds[0], reports, 0);
  usleep(delayUs);
  kill(child, SIGKILL);
  result.lastReport = ReadReports(fds[0], -1, result.lastReport);  // writes that returned before the kill
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.bySignal = WIFSIGNALED(status);
  return result;
}

}  // namespace crash_child
