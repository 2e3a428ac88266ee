// Paths that come from data or storage (a template's picture or sound, a tile
// set, a stored value) name files inside one data folder. One check for all of
// them, so that no file can reach the rest of the machine through an absolute
// path or a ".." step.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Whether `relative` names something inside the folder it is read from: not
/// empty, not absolute, no ".." step and no NUL character.
bool StaysInsideDataFolder(std::string_view relative);

/// Pictures fetched at run time live outside the data folder (a cache
/// folder): a path "PREFIX/rest" then reads "rest" inside `folder`. The
/// prefix should not be a folder of the data (use a mark such as "@cache").
void MountDataFolder(const std::string& prefix, const std::string& folder);
/// The file a checked relative path names: in a mounted folder, else in `dataDir`.
std::string ResolveDataPath(const std::string& dataDir, const std::string& relative);

}  // namespace eng
