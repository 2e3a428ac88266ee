// The typed calls of every preferences store, and the choice of backend for
// an engine: in memory, or a SQLite file with recovery from a broken one.
#include "engine/prefs/prefs.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs_files.h"
#include "engine/prefs/sqlite_prefs.h"

namespace eng {

// The typed getters each make one Read call on the backend and test which alternative came back,
// so a missing key and a key of another kind both end in the caller's default. OpenPrefs tries the
// SQLite file, moves a broken one aside and opens the path a second time; its other failures fall
// back to a memory store.
int Prefs::GetInt(std::string_view key, int def) const {
  auto v = Read(key);
  const int* i = v ? std::get_if<int>(&*v) : nullptr;
  return i ? *i : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
  auto v = Read(key);
  const float* f = v ? std::get_if<float>(&*v) : nullptr;
  return f ? *f : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
  auto v = Read(key);
  std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  // The optional is this call's own copy, so its string can be moved out, while the view in def
  // must be copied.
  return s ? std::move(*s) : std::string(def);
}

PrefKind Prefs::KindOf(std::string_view key) const {
  auto v = Read(key);
  if (!v) return PrefKind::None;
  // The cases follow the order of the alternatives in PrefValue; reordering that variant would
  // silently change the answers.
  switch (v->index()) {
    case 0: return PrefKind::Int;
    case 1: return PrefKind::Float;
    default: return PrefKind::String;
  }
}

namespace {

constexpr const char* kMemoryPath = ":memory:";

std::unique_ptr<Prefs> InMemory(const std::string& why) {
  LogError("prefs: " + why + "; this session keeps its preferences in memory only, and the file is tried again " +
           "at the next start");
  return std::make_unique<MemoryPrefs>();
}

}  // namespace

std::unique_ptr<Prefs> OpenPrefs(const EngineConfig& config) {
  if (config.prefsPath == kMemoryPath) return std::make_unique<MemoryPrefs>();
  const std::string path = config.prefsPath.empty() ? DefaultPrefsPath(config.appFolderName) : config.prefsPath;
  if (path.empty()) return InMemory("no home folder to keep the preferences file in");

  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent folder, so creation is skipped and ec stays clear.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return InMemory("cannot create the folder " + folder.string() + " (" + ec.message() + ")");

  auto opened = SqlitePrefs::Open(path);
  if (opened.prefs) return std::move(opened.prefs);
  if (opened.error != SqlitePrefs::OpenError::BadFile)
    return InMemory("cannot open " + path + " (" + opened.message + ")");

  auto aside = MoveAside(path, RealWallMs());
  if (!aside) return InMemory(path + " is not a valid preferences file (" + opened.message + ") and cannot be moved aside");
  LogError("prefs: " + path + " is not a valid preferences file (" + opened.message + "); moved it to " + *aside +
           " and started empty");

  // There is no second move: even BadFile here ends in memory, so opening cannot loop.
  auto fresh = SqlitePrefs::Open(path);
  if (fresh.prefs) return std::move(fresh.prefs);
  return InMemory("cannot create " + path + " (" + fresh.message + ")");
}

}  // namespace eng
