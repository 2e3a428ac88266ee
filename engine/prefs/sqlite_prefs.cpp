// The SQLite preferences file. One table, prefs(key, kind, value): the kind
// column says which of int, float and string the key holds; the value column
// has no declared type, so each value keeps the storage class it was bound
// with. Opening runs a quick integrity check and prepares every statement, so
// a garbage file or a foreign schema is reported at open, not at first use.
#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"

namespace eng {
namespace {

// Reads and the open wait this long for a lock: they must answer, and in WAL
// mode a reader is not held up by another process's write, so this wait is
// for rare moments such as another process's recovery of the log.
constexpr int kReadWaitMs = 2000;
// Shutdown gives waiting changes this long to find the file free.
constexpr int kShutdownWaitMs = 2000;
// Retries of waiting changes back off from the first delay to the last.
constexpr std::chrono::milliseconds kFirstRetryDelay{100};
constexpr std::chrono::milliseconds kLongestRetryDelay{2000};
// A log line names at most this many waiting keys.
constexpr size_t kKeysNamedInLog = 12;

// Stored in the kind column; never renumber, files keep them.
enum StoredKind : int { kStoredInt = 1, kStoredFloat = 2, kStoredString = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value"
    ") WITHOUT ROWID";

// Clears a statement's state and bindings when the call that used it returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* s_;
};

// sqlite3_bind_text with a null pointer binds NULL; an empty view must stay "".
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Only SQLite's own verdict that the bytes are not a sound database makes a
// file broken; a full disk, an I/O error, a lock or a permission says nothing
// about the bytes, and moving such a file aside would throw away good progress.
bool SaysTheFileIsBroken(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Statements that can be left inside an open transaction: BEGIN's own step
// failing leaves none, a failed write or commit may leave one to roll back.
bool InTransaction(sqlite3* db) { return sqlite3_get_autocommit(db) == 0; }

// Runs a statement that returns no rows (or whose rows are not needed).
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The first row of PRAGMA quick_check is "ok" for a sound file.
int QuickCheck(sqlite3* db, std::string& problem) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(s, 0);
    std::string first = text ? reinterpret_cast<const char*>(text) : "";
    rc = SQLITE_OK;
    if (first != "ok") {
      problem = "integrity check: " + first;
      rc = SQLITE_CORRUPT;
    }
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  return rc;
}

// A prefs table left by something else (other columns) makes the file not
// ours. Runs before anything writes, so a rejected file keeps its bytes.
// Sets `foreign` when the table is there with another layout.
int CheckSchema(sqlite3* db, std::string& problem, bool& foreign) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &s,
                              nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s);
  const bool exists = rc == SQLITE_ROW;
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
  if (!exists) return SQLITE_OK;
  rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &s, nullptr);
  foreign = (rc & 0xff) == SQLITE_ERROR;
  if (rc != SQLITE_OK) problem = std::string("unexpected table layout: ") + sqlite3_errmsg(db);
  sqlite3_finalize(s);
  return rc;
}

}  // namespace

struct SqlitePrefs::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {select, upsert, erase, eraseAll, begin, commit, rollback}) sqlite3_finalize(s);
  }
  int Prepare(sqlite3* db) {
    struct Item {
      sqlite3_stmt** slot;
      const char* sql;
    };
    const Item items[] = {
        {&select, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&upsert,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&erase, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll, "DELETE FROM prefs"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const Item& item : items) {
      int rc = sqlite3_prepare_v3(db, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.slot, nullptr);
      if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
  }
};

SqlitePrefs::OpenResult SqlitePrefs::Open(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  const bool existed = std::filesystem::exists(status);
  const bool regular = std::filesystem::is_regular_file(status);

  OpenResult result;
  sqlite3* db = nullptr;
  bool foreign = false;
  auto fail = [&](int rc, std::string message) {
    if (message.empty()) message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) sqlite3_close_v2(db);
    result.message = std::move(message);
    // A directory or device at the path is not ours to move.
    const bool movable = existed && regular && (SaysTheFileIsBroken(rc) || foreign);
    result.error = movable ? OpenError::BadFile : OpenError::Unavailable;
    return std::move(result);
  };

  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kReadWaitMs);
  // A file we may not write is opened read-only without an error; treat it
  // as unavailable rather than as broken.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

  std::string problem;
  if ((rc = QuickCheck(db, problem)) != SQLITE_OK) return fail(rc, problem);
  if ((rc = CheckSchema(db, problem, foreign)) != SQLITE_OK) return fail(rc, problem);
  // WAL keeps a commit to one append and one sync; FULL syncs it before the
  // commit returns, so even a power cut keeps the write.
  if ((rc = Exec(db, "PRAGMA journal_mode = WAL")) != SQLITE_OK) return fail(rc, "");
  if ((rc = Exec(db, "PRAGMA synchronous = FULL")) != SQLITE_OK) return fail(rc, "");
  if ((rc = Exec(db, kCreateTable)) != SQLITE_OK) return fail(rc, "");

  auto statements = std::make_unique<Statements>();
  if ((rc = statements->Prepare(db)) != SQLITE_OK) return fail(rc, "");

  result.prefs.reset(new SqlitePrefs(db, path, std::move(statements)));
  return result;
}

SqlitePrefs::SqlitePrefs(sqlite3* db, std::string path, std::unique_ptr<Statements> statements)
    : db_(db), path_(std::move(path)), statements_(std::move(statements)) {}

SqlitePrefs::~SqlitePrefs() {
  const size_t waiting = pending_.size();
  const std::string keys = pending_.KeyList(kKeysNamedInLog);
  if (!FlushPendingChanges(kShutdownWaitMs))
    LogError("prefs: " + std::to_string(waiting) + " changed keys could not be written to " + path_ +
             " before the end and are lost: " + keys);
  statements_.reset();
  sqlite3_close_v2(db_);
}

std::optional<PrefValue> SqlitePrefs::Read(std::string_view key) const {
  if (transactionDepth_ > 0) {
    if (auto answer = transaction_.Find(key); answer.known) return answer.value;
  }
  if (auto answer = pending_.Find(key); answer.known) return answer.value;
  return ReadFile(key);
}

std::optional<PrefValue> SqlitePrefs::ReadFile(std::string_view key) const {
  sqlite3_stmt* s = statements_->select;
  StatementUse use(s);
  BindText(s, 1, key);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    LogError("prefs: reading \"" + std::string(key) + "\" from " + path_ + " failed: " + sqlite3_errmsg(db_));
    return std::nullopt;
  }
  const bool isNull = sqlite3_column_type(s, 1) == SQLITE_NULL;
  switch (sqlite3_column_int(s, 0)) {
    case kStoredInt: {
      // A file edited by hand or by another program may hold any 64-bit number.
      const int64_t stored = sqlite3_column_int64(s, 1);
      const int64_t kept = std::clamp<int64_t>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      if (kept != stored)
        LogError("prefs: \"" + std::string(key) + "\" in " + path_ + " holds " + std::to_string(stored) +
                 ", outside the range of an int; read as " + std::to_string(kept));
      return PrefValue(static_cast<int>(kept));
    }
    case kStoredFloat: {
      // SQLite stores a NaN as NULL.
      if (isNull) return PrefValue(std::numeric_limits<float>::quiet_NaN());
      double stored = sqlite3_column_double(s, 1);
      if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) {
        const double kept = std::copysign(static_cast<double>(std::numeric_limits<float>::max()), stored);
        LogError("prefs: \"" + std::string(key) + "\" in " + path_ + " holds " + std::to_string(stored) +
                 ", outside the range of a float; read as " + std::to_string(kept));
        stored = kept;
      }
      return PrefValue(static_cast<float>(stored));
    }
    case kStoredString: {
      const void* bytes = sqlite3_column_blob(s, 1);
      int size = sqlite3_column_bytes(s, 1);
      return PrefValue(bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string());
    }
    default:
      return std::nullopt;  // a row this program did not write
  }
}

void SqlitePrefs::Write(std::string_view key, PrefValue value) {
  Target().Set(key, std::move(value));
  AfterChange();
}

void SqlitePrefs::Erase(std::string_view key) {
  Target().Erase(key);
  AfterChange();
}

void SqlitePrefs::EraseAll() {
  Target().EraseAll();
  AfterChange();
}

void SqlitePrefs::AfterChange() {
  if (transactionDepth_ == 0 && !failing_) TryWritePending(kFrameWaitMs);
}

void SqlitePrefs::RunInTransaction(const std::function<void()>& body) {
  if (transactionDepth_ > 0) {
    body();
    return;
  }
  transactionDepth_ = 1;
  try {
    body();
  } catch (...) {
    transactionDepth_ = 0;
    transaction_.Clear();
    throw;
  }
  transactionDepth_ = 0;
  pending_.Append(std::move(transaction_));
  AfterChange();
}

int SqlitePrefs::WritePending(int waitMs) {
  sqlite3_busy_timeout(db_, waitMs);
  auto step = [](sqlite3_stmt* statement) {
    StatementUse use(statement);
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
  };
  int rc = step(statements_->begin);
  if (rc == SQLITE_OK && pending_.erasesAll()) rc = step(statements_->eraseAll);
  for (const auto& [key, change] : pending_.changes()) {
    if (rc != SQLITE_OK) break;
    sqlite3_stmt* s = change ? statements_->upsert : statements_->erase;
    BindText(s, 1, key);
    if (change) {
      if (const int* i = std::get_if<int>(&*change)) {
        sqlite3_bind_int(s, 2, kStoredInt);
        sqlite3_bind_int64(s, 3, *i);
      } else if (const float* f = std::get_if<float>(&*change)) {
        sqlite3_bind_int(s, 2, kStoredFloat);
        sqlite3_bind_double(s, 3, *f);
      } else {
        sqlite3_bind_int(s, 2, kStoredString);
        BindText(s, 3, std::get<std::string>(*change));
      }
    }
    rc = step(s);
  }
  if (rc == SQLITE_OK) rc = step(statements_->commit);
  if (rc != SQLITE_OK && InTransaction(db_)) step(statements_->rollback);
  sqlite3_busy_timeout(db_, kReadWaitMs);
  return rc;
}

bool SqlitePrefs::TryWritePending(int waitMs) {
  if (pending_.empty()) return true;
  const int rc = WritePending(waitMs);
  if (rc == SQLITE_OK) {
    if (failing_) LogInfo("prefs: the changes that waited are now written to " + path_);
    pending_.Clear();
    failing_ = false;
    retryDelay_ = std::chrono::milliseconds(0);
    return true;
  }
  if (!failing_)
    LogError("prefs: cannot write to " + path_ + " now (" + sqlite3_errstr(rc) + "); " +
             std::to_string(pending_.size()) + " changed keys are kept in memory and written when it can be");
  failing_ = true;
  retryDelay_ = std::clamp(retryDelay_ * 2, kFirstRetryDelay, kLongestRetryDelay);
  nextRetry_ = std::chrono::steady_clock::now() + retryDelay_;
  return false;
}

void SqlitePrefs::RetryPendingChanges() {
  if (pending_.empty() || transactionDepth_ > 0) return;
  if (failing_ && std::chrono::steady_clock::now() < nextRetry_) return;
  TryWritePending(kFrameWaitMs);
}

bool SqlitePrefs::FlushPendingChanges(int maxWaitMs) {
  if (transactionDepth_ > 0) return pending_.empty();
  return TryWritePending(maxWaitMs);
}

}  // namespace eng
