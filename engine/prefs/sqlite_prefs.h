// SqlitePrefs: the preferences store in one SQLite file. Every write outside a
// transaction is its own commit, made durable before the call returns (WAL
// journal, synchronous=FULL), so a process killed at any moment keeps every
// write that returned. Statements are prepared once and reused.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs final : public Prefs {
 public:
  enum class OpenError {
    None,
    BadFile,      ///< the file exists but is not a readable, valid store
    Unavailable,  ///< the file could not be made, or is locked by another process
  };
  struct OpenResult {
    std::unique_ptr<SqlitePrefs> prefs;
    OpenError error = OpenError::None;
    std::string message;  ///< SQLite's reason when the open failed
  };
  /// Opens or creates the store at `path` and checks it (integrity, schema).
  static OpenResult Open(const std::string& path);

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  void RunInTransaction(const std::function<void()>& body) override;
  bool persistent() const override { return true; }
  const std::string& path() const { return path_; }

 protected:
  std::optional<PrefValue> Read(std::string_view key) const override;
  void Write(std::string_view key, PrefValue value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override;

 private:
  struct Statements;
  SqlitePrefs(sqlite3* db, std::string path, std::unique_ptr<Statements> statements);
  /// Steps a write statement to its end; logs and marks a running transaction
  /// as failed when it does not complete.
  bool RunWrite(sqlite3_stmt* statement, std::string_view what);

  sqlite3* db_;
  std::string path_;
  std::unique_ptr<Statements> statements_;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
};

}  // namespace eng
