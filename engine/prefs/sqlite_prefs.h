// SqlitePrefs: the preferences store in one SQLite file. Every write outside a
// transaction is its own commit, made durable before the call returns (WAL
// journal, synchronous=FULL), so a process killed at any moment keeps every
// write that returned. Statements are prepared once and reused.
//
// The file is never waited on for long: when another process holds its write
// lock, or a write fails (a full disk), the changes stay in a pending set in
// memory that reads consult first, and the whole set is written later as one
// transaction (at the next frame's retry once the back-off has passed, or at
// shutdown with a bounded wait). A group of writes therefore reaches the file
// whole or not at all, and never apart from the groups around it.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/prefs/pending_changes.h"
#include "engine/prefs/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs final : public Prefs {
 public:
  enum class OpenError {
    None,
    BadFile,      ///< SQLite says the file is not a database or is damaged, or it is not ours
    Unavailable,  ///< anything else (full disk, I/O error, lock, permissions): the file may be fine
  };
  struct OpenResult {
    std::unique_ptr<SqlitePrefs> prefs;
    OpenError error = OpenError::None;
    std::string message;  ///< SQLite's reason when the open failed
  };
  /// The longest a write or a retry made during a frame waits for another
  /// process's lock, in milliseconds, before its changes wait in memory.
  static constexpr int kFrameWaitMs = 3;

  /// Opens or creates the store at `path` and checks it (integrity, schema).
  static OpenResult Open(const std::string& path);

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  void RunInTransaction(const std::function<void()>& body) override;
  bool persistent() const override { return true; }
  size_t pendingChanges() const override { return pending_.size(); }
  void RetryPendingChanges() override;
  bool FlushPendingChanges(int maxWaitMs) override;
  const std::string& path() const { return path_; }

 protected:
  std::optional<PrefValue> Read(std::string_view key) const override;
  void Write(std::string_view key, PrefValue value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;

 private:
  struct Statements;
  using SteadyTime = std::chrono::steady_clock::time_point;

  SqlitePrefs(sqlite3* db, std::string path, std::unique_ptr<Statements> statements);
  std::optional<PrefValue> ReadFile(std::string_view key) const;
  /// Where a change goes: the open transaction's set, else the pending one.
  PendingChanges& Target() { return transactionDepth_ > 0 ? transaction_ : pending_; }
  /// After a change outside a transaction: writes at once unless a retry is
  /// already scheduled (then the change waits for it, so a busy file costs
  /// one short wait per retry, not one per write).
  void AfterChange();
  /// One attempt to write every pending change in one transaction, waiting up
  /// to `waitMs` for the lock. Returns SQLite's code (SQLITE_OK on success).
  int WritePending(int waitMs);
  /// WritePending, with the log lines and retry schedule around it.
  bool TryWritePending(int waitMs);

  sqlite3* db_;
  std::string path_;
  std::unique_ptr<Statements> statements_;
  PendingChanges pending_;
  PendingChanges transaction_;
  int transactionDepth_ = 0;
  bool failing_ = false;  ///< the last attempt failed; a retry is scheduled
  std::chrono::milliseconds retryDelay_{0};
  SteadyTime nextRetry_{};
};

}  // namespace eng
