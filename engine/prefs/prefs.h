// The persistent key-value preferences store: ints, floats and strings by
// string key. A key holds one value of one kind; setting it with another kind
// replaces it, and reading it as the wrong kind gives the caller's default.
// Backends implement five small hooks (read, write, erase, erase all,
// transaction); the typed calls and their defaults live here, once.
// A file store that is busy (another process holds its lock) or failing (a
// full disk) keeps accepted changes in memory, where reads see them, and
// writes them later; the calls below say how many wait and drain them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

struct EngineConfig;

/// One stored value; the alternative is its kind.
using PrefValue = std::variant<int, float, std::string>;

enum class PrefKind { None, Int, Float, String };

class Prefs {
 public:
  virtual ~Prefs() = default;

  int GetInt(std::string_view key, int def = 0) const;
  void SetInt(std::string_view key, int value) { Write(key, PrefValue(value)); }
  float GetFloat(std::string_view key, float def = 0) const;
  void SetFloat(std::string_view key, float value) { Write(key, PrefValue(value)); }
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetString(std::string_view key, std::string_view value) { Write(key, PrefValue(std::string(value))); }

  bool HasKey(std::string_view key) const { return KindOf(key) != PrefKind::None; }
  PrefKind KindOf(std::string_view key) const;
  void DeleteKey(std::string_view key) { Erase(key); }
  void DeleteAll() { EraseAll(); }

  /// Runs `body` so that its writes are kept together: all of them, or none
  /// when `body` throws (the exception then propagates) or a write fails.
  /// Nested calls join the outer one.
  virtual void RunInTransaction(const std::function<void()>& body) = 0;

  /// Whether writes outlive the process (false for the in-memory store).
  virtual bool persistent() const = 0;

  /// Keys changed but not yet in durable storage; 0 once everything is stored.
  virtual size_t pendingChanges() const { return 0; }
  /// Once a frame: when changes wait and their retry time has come, tries to
  /// store them, waiting a few milliseconds at most.
  virtual void RetryPendingChanges() {}
  /// Stores waiting changes now, waiting up to `maxWaitMs` for the file.
  /// Returns false when some still wait (they stay pending; a file store
  /// logs the keys it could not write when it is closed).
  virtual bool FlushPendingChanges(int /*maxWaitMs*/) { return true; }

 protected:
  virtual std::optional<PrefValue> Read(std::string_view key) const = 0;
  /// Outside a transaction every write is committed before it returns, or,
  /// when the file cannot take it now, kept pending as described above.
  virtual void Write(std::string_view key, PrefValue value) = 0;
  virtual void Erase(std::string_view key) = 0;
  virtual void EraseAll() = 0;
};

/// The store the engine uses: prefsPath ":memory:" gives an in-memory store;
/// "" the file prefs.db in the user's data folder ($XDG_DATA_HOME/<app>/, by
/// default ~/.local/share/<app>/); anything else is a file path. A file that
/// SQLite finds is not a database, or damaged, is moved aside (never deleted)
/// and a fresh one made. Any other failure to open (a full disk, an I/O
/// error, a lock) leaves the file untouched for the next start and keeps this
/// session's preferences in memory. Each case logs one line.
std::unique_ptr<Prefs> OpenPrefs(const EngineConfig& config);

}  // namespace eng
