// The SQLite preferences file. One table, prefs(key, kind, value): the kind
// column says which of int, float and string the key holds; the value column
// has no declared type, so each value keeps the storage class it was bound
// with. Opening runs a quick integrity check and prepares every statement, so
// a garbage file or a foreign schema is reported at open, not at first use.
#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kBusyTimeoutMs = 2000;  // another process briefly holding the file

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

bool IsLockError(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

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
int CheckSchema(sqlite3* db, std::string& problem) {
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
  auto fail = [&](int rc, std::string message) {
    if (message.empty()) message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) sqlite3_close_v2(db);
    result.message = std::move(message);
    // A directory or device at the path is not ours to move.
    const bool movable = existed && regular && !IsLockError(rc) && (rc & 0xff) != SQLITE_READONLY;
    result.error = movable ? OpenError::BadFile : OpenError::Unavailable;
    return std::move(result);
  };

  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // A file we may not write is opened read-only without an error; treat it
  // as unavailable rather than as broken.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

  std::string problem;
  if ((rc = QuickCheck(db, problem)) != SQLITE_OK) return fail(rc, problem);
  if ((rc = CheckSchema(db, problem)) != SQLITE_OK) return fail(rc, problem);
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
  statements_.reset();
  sqlite3_close_v2(db_);
}

std::optional<PrefValue> SqlitePrefs::Read(std::string_view key) const {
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
    case kStoredInt:
      return PrefValue(static_cast<int>(sqlite3_column_int64(s, 1)));
    case kStoredFloat:
      // SQLite stores a NaN as NULL.
      return PrefValue(isNull ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(sqlite3_column_double(s, 1)));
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
  sqlite3_stmt* s = statements_->upsert;
  StatementUse use(s);
  BindText(s, 1, key);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kStoredInt);
    sqlite3_bind_int64(s, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kStoredFloat);
    sqlite3_bind_double(s, 3, *f);
  } else {
    sqlite3_bind_int(s, 2, kStoredString);
    BindText(s, 3, std::get<std::string>(value));
  }
  RunWrite(s, key);
}

void SqlitePrefs::Erase(std::string_view key) {
  sqlite3_stmt* s = statements_->erase;
  StatementUse use(s);
  BindText(s, 1, key);
  RunWrite(s, key);
}

void SqlitePrefs::EraseAll() {
  StatementUse use(statements_->eraseAll);
  RunWrite(statements_->eraseAll, "*");
}

bool SqlitePrefs::RunWrite(sqlite3_stmt* statement, std::string_view what) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  LogError("prefs: writing \"" + std::string(what) + "\" to " + path_ + " failed: " + sqlite3_errmsg(db_));
  if (transactionDepth_ > 0) transactionFailed_ = true;
  return false;
}

void SqlitePrefs::RunInTransaction(const std::function<void()>& body) {
  if (transactionDepth_ > 0) {
    body();
    return;
  }
  {
    StatementUse use(statements_->begin);
    if (sqlite3_step(statements_->begin) != SQLITE_DONE) {
      // Without a transaction the writes still commit one by one.
      LogError("prefs: cannot begin a transaction on " + path_ + ": " + sqlite3_errmsg(db_));
      body();
      return;
    }
  }
  transactionDepth_ = 1;
  transactionFailed_ = false;
  auto rollback = [this] {
    transactionDepth_ = 0;
    StatementUse use(statements_->rollback);
    sqlite3_step(statements_->rollback);
  };
  try {
    body();
  } catch (...) {
    rollback();
    throw;
  }
  if (transactionFailed_) {
    LogError("prefs: a write failed; the transaction on " + path_ + " is rolled back");
    rollback();
    return;
  }
  StatementUse use(statements_->commit);
  if (sqlite3_step(statements_->commit) != SQLITE_DONE) {
    LogError("prefs: commit on " + path_ + " failed: " + sqlite3_errmsg(db_));
    rollback();
    return;
  }
  transactionDepth_ = 0;
}

}  // namespace eng
