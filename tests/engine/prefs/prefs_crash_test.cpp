// A process killed between (or during) writes keeps every write that returned:
// a child writes keys in a loop and reports each returned write through a
// pipe; the parent kills it with SIGKILL and reopens the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace eng {
namespace {

// The i-th write of the child: the three kinds in turn, strings long enough
// that commits touch several pages.
std::string KeyOf(int i) { return "key_" + std::to_string(i); }
std::string TextOf(int i) { return "value " + std::to_string(i) + std::string(300, '.'); }

void WriteNumbered(Prefs& p, int i) {
  switch (i % 3) {
    case 0: p.SetInt(KeyOf(i), i * 7); break;
    case 1: p.SetFloat(KeyOf(i), i + 0.5f); break;
    default: p.SetString(KeyOf(i), TextOf(i)); break;
  }
  p.SetInt("latest", i);
}

void ExpectNumbered(const Prefs& p, int i) {
  switch (i % 3) {
    case 0: EXPECT_EQ(p.GetInt(KeyOf(i), -1), i * 7) << KeyOf(i); break;
    case 1: EXPECT_EQ(p.GetFloat(KeyOf(i), -1), i + 0.5f) << KeyOf(i); break;
    default: EXPECT_EQ(p.GetString(KeyOf(i)), TextOf(i)) << KeyOf(i); break;
  }
}

[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  auto opened = SqlitePrefs::Open(path);
  if (!opened.prefs) _exit(2);
  for (int i = 0;; ++i) {
    WriteNumbered(*opened.prefs, i);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
}

TEST(PrefsCrash, EveryReturnedWriteSurvivesSigkill) {
  const int killAfterReports[] = {1, 9, 40, 97, 160};
  for (int killAfter : killAfterReports) {
    SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reports");
    test::ScratchDir dir;
    const std::string path = dir / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunWriter(path, fds[1]);
    }
    close(fds[1]);

    int last = -1, report = 0, reports = 0;
    while (reports < killAfter && read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
      last = report;
      ++reports;
    }
    kill(pid, SIGKILL);
    // Reports already in the pipe are writes that returned too.
    while (read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) last = report;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    ASSERT_GE(last, killAfter - 1);

    test::ErrorLog log;
    auto opened = SqlitePrefs::Open(path);
    ASSERT_TRUE(opened.prefs) << opened.message;
    for (int i = 0; i <= last; ++i) ExpectNumbered(*opened.prefs, i);
    // The write in flight at the kill may or may not have landed, nothing later.
    int latest = opened.prefs->GetInt("latest", -1);
    EXPECT_TRUE(latest == last || latest == last + 1) << latest << " vs " << last;
    EXPECT_TRUE(log.lines.empty());
  }
}

}  // namespace
}  // namespace eng
