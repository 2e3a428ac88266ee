// The preferences file when the disk or another process gets in the way: an
// open that fails for a reason other than a broken file leaves the file alone;
// a write the file cannot take (a full disk, another process holding the
// lock) waits in memory, where reads see it, and reaches the file later as
// one transaction, both copies of a group together; what cannot be written by
// the end is named in a log line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/engine/prefs/faulty_vfs.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::ErrorLog;
using test::FaultAt;
using test::ScratchDir;
using test::ScopedFaultyVfs;

// Apart from the path, the config keeps its defaults, so a test that needs more, such as the
// engine one, sets the extra fields itself.
EngineConfig ConfigFor(const std::string& prefsPath) {
  EngineConfig c;
  c.prefsPath = prefsPath;
  return c;
}

// A healthy store with a clear and a protected copy and a counter, closed.
void MakeHealthyFile(const std::string& path) {
  // The store is a local here, so it is closed when the function returns, and callers can read the
  // file's bytes or open it again straight away. A failed ASSERT leaves only this helper, not the
  // test that called it.
  auto opened = SqlitePrefs::Open(path);
  ASSERT_TRUE(opened.prefs) << opened.message;
  opened.prefs->RunInTransaction([&] {
    opened.prefs->SetString("pref_me", "{\"coin\":900}");
    opened.prefs->SetString("anticheat_pref_me", "ENCIPHERED-900");
    opened.prefs->SetInt("pref_last_level_unlock_normal", 12);
  });
}

// Looks for the marker anywhere in the name, so a side file moved along with the database counts
// as well.
bool AnyAsideFile(const ScratchDir& dir) {
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  return false;
}

// Reads one string straight from the file, through a connection of its own.
std::optional<std::string> FileString(const std::string& path, const std::string& key) {
  // Being a separate connection, this sees only what has been committed, not what the store under
  // test still holds in memory. A file that won't open and a missing key both give nullopt.
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
    // The length -1 makes SQLite read the key up to its first NUL, and SQLITE_TRANSIENT makes it
    // take its own copy.
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW)
      value = std::string(reinterpret_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
    // The statement has to go before the connection, because sqlite3_close refuses to close while
    // one is unfinalized. Finalizing null, after a failed prepare, does nothing.
    sqlite3_finalize(s);
  }
  // Stands outside the if because SQLite usually hands back a connection even when opening fails,
  // and that one must be closed too.
  sqlite3_close(db);
  return value;
}

// Another process's view of the file: a second connection that takes the
// write lock with BEGIN IMMEDIATE and holds it until released.
class LockHolder {
 public:
  // SQLite locks count per connection, so a second one in the same process blocks the store as
  // another process would. The constructor doesn't report a refused lock; callers check held() or
  // the store's pending count.
  explicit LockHolder(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~LockHolder() {
    Release();
    sqlite3_close(db_);
  }
  bool held() const { return held_; }
  void Release() {
    // The transaction wrote nothing, so committing it only gives up the lock. Clearing held_
    // afterwards lets the destructor call Release again without a second COMMIT.
    if (held_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    held_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// Steps the store's per-frame retry until nothing waits (at most 5 s of frames).
void RetryUntilWritten(Prefs& prefs) {
  // 300 frames of 16 ms are 4.8 s. Running out of frames is not reported here, so the caller must
  // check pendingChanges() itself.
  for (int frame = 0; frame < 300 && prefs.pendingChanges() > 0; ++frame) {
    prefs.RetryPendingChanges();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

// --- opening -------------------------------------------------------------------

TEST(PrefsFaults, AFailedOpenThatIsNotABrokenFileKeepsTheFileAndRunsInMemory) {
  struct Case {
    const char* what;
    FaultAt at;
    int code;
  };
  // Each fault strikes at a different step of opening, and none of them says that the file's
  // contents are bad.
  const Case cases[] = {
      {"the disk is full: the shared-memory index cannot grow", FaultAt::ShmMap, SQLITE_FULL},
      {"an I/O error reading the file", FaultAt::Read, SQLITE_IOERR_READ},
      {"the log file cannot be made", FaultAt::OpenLog, SQLITE_CANTOPEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir / "prefs.db";
    MakeHealthyFile(path);
    // Taken before the fault is set, as the reference for the byte comparison after the failed
    // session.
    const std::string bytes = test::ReadFileBytes(path);

    // Has to exist before OpenPrefs, since SQLite picks its default file layer when a connection
    // opens, and has to outlive every store opened through it.
    ScopedFaultyVfs vfs;
    vfs.Fail(c.at, c.code);
    {
      // The block ends this session, store and log both, before the file is compared and a second
      // log starts.
      ErrorLog log;
      auto prefs = OpenPrefs(ConfigFor(path));
      EXPECT_FALSE(prefs->persistent());
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
      EXPECT_NE(log.lines[0].find("memory"), std::string::npos) << log.lines[0];
      EXPECT_NE(log.lines[0].find("next start"), std::string::npos) << log.lines[0];
      prefs->SetInt("this session", 5);
      EXPECT_EQ(prefs->GetInt("this session"), 5);
    }
    // Equal bytes show that neither the failed open nor the SetInt of the in-memory session
    // reached the file.
    EXPECT_EQ(test::ReadFileBytes(path), bytes);
    EXPECT_FALSE(AnyAsideFile(dir));

    // Space is back: the next start finds the player's progress.
    vfs.Heal();
    ErrorLog quiet;
    auto again = OpenPrefs(ConfigFor(path));
    EXPECT_TRUE(again->persistent());
    EXPECT_EQ(again->GetInt("pref_last_level_unlock_normal"), 12);
    EXPECT_EQ(again->GetString("anticheat_pref_me"), "ENCIPHERED-900");
    // The streamed part is evaluated only when the check fails, so lines[0] is never read from an
    // empty list.
    EXPECT_TRUE(quiet.lines.empty()) << quiet.lines[0];
  }
}

// --- a full disk while playing ----------------------------------------------

TEST(PrefsFaults, AFullDiskKeepsChangesInMemoryUntilSpaceReturns) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  ScopedFaultyVfs vfs;
  // Opened while nothing fails yet, so the store is a normal persistent one. It is declared after
  // vfs and therefore destroyed first, while the method table its files point to still exists.
  auto prefs = std::move(SqlitePrefs::Open(path).prefs);
  ASSERT_TRUE(prefs);

  ErrorLog log;
  // Only writing, truncating and syncing fail; reads go on working, which the FileString checks
  // below depend on.
  vfs.Fail(FaultAt::Write, SQLITE_FULL);
  prefs->RunInTransaction([&] {
    prefs->SetString("pref_me", "{\"coin\":950}");
    prefs->SetString("anticheat_pref_me", "ENCIPHERED-950");
  });
  prefs->SetInt("pref_last_level_unlock_normal", 13);
  prefs->DeleteKey("gone");
  EXPECT_EQ(prefs->GetString("anticheat_pref_me"), "ENCIPHERED-950");
  EXPECT_EQ(prefs->GetInt("pref_last_level_unlock_normal"), 13);
  // Two strings from the group, the level, and the deletion: removing a key that was never in the
  // file still waits as a change.
  EXPECT_EQ(prefs->pendingChanges(), 4u);
  EXPECT_EQ(log.lines.size(), 1u) << "one line when the file stops taking writes, not one per write";
  EXPECT_EQ(FileString(path, "anticheat_pref_me"), "ENCIPHERED-900");
  EXPECT_EQ(FileString(path, "pref_me"), "{\"coin\":900}");

  vfs.Heal();
  EXPECT_TRUE(prefs->FlushPendingChanges(0));
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  // Closes the store, so the checks below see what is left in the file without it. The log count
  // at the end shows that recovering added no second line.
  prefs.reset();
  EXPECT_EQ(FileString(path, "pref_me"), "{\"coin\":950}");
  EXPECT_EQ(FileString(path, "anticheat_pref_me"), "ENCIPHERED-950");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PrefsFaults, ChangesThatCannotBeWrittenByTheEndAreNamedInALogLine) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  ScopedFaultyVfs vfs;
  auto prefs = std::move(SqlitePrefs::Open(path).prefs);
  ASSERT_TRUE(prefs);
  ErrorLog log;
  vfs.Fail(FaultAt::Write, SQLITE_FULL);
  prefs->RunInTransaction([&] {
    prefs->SetString("pref_me", "{\"coin\":950}");
    prefs->SetString("anticheat_pref_me", "ENCIPHERED-950");
  });
  // Destroying the store is the last chance to write, and the disk is still full. That produces
  // the second log line; the first came from the group's failed write.
  prefs.reset();
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[1].find("lost"), std::string::npos) << log.lines[1];
  // The names come in alphabetical order, not in the order they were written.
  EXPECT_NE(log.lines[1].find("\"anticheat_pref_me\", \"pref_me\""), std::string::npos) << log.lines[1];
  vfs.Heal();
  // The file still holds the last group that reached it, both copies of it.
  EXPECT_EQ(FileString(path, "pref_me"), "{\"coin\":900}");
  EXPECT_EQ(FileString(path, "anticheat_pref_me"), "ENCIPHERED-900");
}

// --- another process holding the write lock ----------------------------------

TEST(PrefsFaults, ABusyFileQueuesWritesAndTakesThemWholeOnceFree) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  auto prefs = std::move(SqlitePrefs::Open(path).prefs);
  ASSERT_TRUE(prefs);
  // Taken after the store is open, so that only its writes meet the lock, not the opening.
  LockHolder other(path);
  ASSERT_TRUE(other.held());

  ErrorLog log;
  prefs->RunInTransaction([&] {
    prefs->SetString("pref_me", "{\"coin\":950}");
    prefs->SetString("anticheat_pref_me", "ENCIPHERED-950");
  });
  for (int i = 0; i < 50; ++i) prefs->SetInt("pref_num_level_played_normal", i);
  EXPECT_EQ(prefs->GetString("anticheat_pref_me"), "ENCIPHERED-950");
  EXPECT_EQ(prefs->GetInt("pref_num_level_played_normal"), 49);
  // Fifty writes to one key leave a single waiting change with the last value, 49; with the two
  // strings of the group that makes 3.
  EXPECT_EQ(prefs->pendingChanges(), 3u);
  EXPECT_EQ(FileString(path, "pref_me"), "{\"coin\":900}");
  EXPECT_EQ(FileString(path, "anticheat_pref_me"), "ENCIPHERED-900");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("kept in memory"), std::string::npos) << log.lines[0];

  other.Release();
  RetryUntilWritten(*prefs);
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  // The store is still open here, so the second connection finds the group because it was
  // committed, not because closing flushed it.
  EXPECT_EQ(FileString(path, "pref_me"), "{\"coin\":950}");
  EXPECT_EQ(FileString(path, "anticheat_pref_me"), "ENCIPHERED-950");
  prefs.reset();
  auto reopened = std::move(SqlitePrefs::Open(path).prefs);
  EXPECT_EQ(reopened->GetInt("pref_num_level_played_normal"), 49);
}

TEST(PrefsFaults, ShutdownWaitsForALockThatIsSoonReleased) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  auto prefs = std::move(SqlitePrefs::Open(path).prefs);
  LockHolder other(path);
  ErrorLog log;
  prefs->SetInt("pref_last_level_unlock_normal", 15);
  ASSERT_EQ(prefs->pendingChanges(), 1u);
  // The lock goes 200 ms later, while the main thread is already inside the store's destructor.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Release();
  });
  // If the destructor gave up at the first refusal, the 15 would be lost and the reopened store
  // would read 12 from the healthy file.
  prefs.reset();
  // The thread uses `other` by reference, and destroying a thread that was not joined ends the
  // program.
  releaser.join();
  auto reopened = std::move(SqlitePrefs::Open(path).prefs);
  EXPECT_EQ(reopened->GetInt("pref_last_level_unlock_normal"), 15);
}

TEST(PrefsFaults, TheEngineRetriesWaitingWritesEachFrame) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  EngineConfig config = ConfigFor(path);
  config.headless = true;
  config.render = false;
  config.audio = false;
  Engine engine(config);
  {
    LockHolder other(path);
    ErrorLog log;
    engine.prefs().SetInt("pref_last_level_unlock_normal", 14);
    // A frame that runs while the lock is held must leave the change waiting, neither dropping it
    // nor counting it as written.
    engine.Step();
    EXPECT_EQ(engine.prefs().pendingChanges(), 1u);
  }
  // The holder's destructor has released the lock by now. The loop calls Step rather than
  // RetryPendingChanges, because the point is that the engine does the retry.
  for (int frame = 0; frame < 300 && engine.prefs().pendingChanges() > 0; ++frame) {
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  EXPECT_EQ(engine.prefs().pendingChanges(), 0u);
  auto reopened = std::move(SqlitePrefs::Open(path).prefs);
  EXPECT_EQ(reopened->GetInt("pref_last_level_unlock_normal"), 14);
}

TEST(PrefsFaults, AGroupWhoseBodyThrowsLeavesNothingWaiting) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MakeHealthyFile(path);
  auto prefs = std::move(SqlitePrefs::Open(path).prefs);
  // With the lock held the group cannot reach the file, so its writes exist only in memory when
  // the body throws.
  LockHolder other(path);
  EXPECT_THROW(prefs->RunInTransaction([&] {
    prefs->SetString("pref_me", "{\"coin\":1}");
    EXPECT_EQ(prefs->GetString("pref_me"), "{\"coin\":1}");  // the group sees its own writes
    throw std::runtime_error("stopped half-way");
  }), std::runtime_error);
  EXPECT_EQ(prefs->pendingChanges(), 0u);
  // Reads fall back to the stored 900, so the abandoned value no longer hides what the file holds.
  EXPECT_EQ(prefs->GetString("pref_me"), "{\"coin\":900}");
}

}  // namespace
}  // namespace eng
