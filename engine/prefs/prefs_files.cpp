// Preferences file locations and the moving aside of a broken file.
#include "engine/prefs/prefs_files.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/user_folders.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

bool Taken(const std::string& name) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link still counts as taken and is not
  // overwritten by a rename.
  return fs::exists(fs::symlink_status(name, ec));
}

constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

std::string UtcStamp(int64_t utcMs) {
  // Whole seconds only: 1999 ms gives second 1, so two calls within one second get the same stamp.
  std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

std::string DefaultPrefsPath(std::string_view appFolderName) {
  const std::string base = XdgFolder("XDG_DATA_HOME", ".local/share");
  if (base.empty()) return "";
  return (fs::path(base) / std::string(appFolderName) / "prefs.db").string();
}

std::string FreeAsideName(const std::string& path, int64_t utcMs) {
  const std::string stem = path + ".corrupt-" + UtcStamp(utcMs);
  std::string name = stem;
  // The bare stem is tried first, so the second file with one stamp ends in "-2".
  for (int counter = 2; Taken(name); ++counter) name = stem + "-" + std::to_string(counter);
  return name;
}

std::optional<std::string> MoveAside(const std::string& path, int64_t utcMs) {
  const std::string aside = FreeAsideName(path, utcMs);
  std::error_code ec;
  // The main file goes first; if that fails, the side files have not been touched.
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : kSideFileSuffixes) {
    // The suffix follows the new name, keeping the log matched to its database.
    if (Taken(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
  }
  return aside;
}

}  // namespace eng
