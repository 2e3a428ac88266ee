// Where the preferences file lives, and how a broken one is put aside: never
// deleted, renamed beside itself with the time it was found, so a player's
// data can still be recovered by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// $XDG_DATA_HOME/<app>/prefs.db when XDG_DATA_HOME is an absolute path, else
/// $HOME/.local/share/<app>/prefs.db; "" when no home folder is known.
std::string DefaultPrefsPath(std::string_view appFolderName);

/// `utcMs` as UTC "yyyymmddThhmmss", the stamp in the names of kept-aside data.
std::string UtcStamp(int64_t utcMs);

/// "<path>.corrupt-<UTC yyyymmddThhmmss>" for `utcMs`, with "-2", "-3", ...
/// appended while that name is taken.
std::string FreeAsideName(const std::string& path, int64_t utcMs);

/// Renames the file at `path` (and its SQLite side files -wal, -shm,
/// -journal, which a fresh file would otherwise pick up) to FreeAsideName.
/// Returns the new name of the file, or nothing when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path, int64_t utcMs);

}  // namespace eng
