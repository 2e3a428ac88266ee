// Paths that come from data or storage (a template's picture or sound, a tile
// set, a stored value) name files inside one data folder. One check for all of
// them, so that no file can reach the rest of the machine through an absolute
// path or a ".." step.
#pragma once

#include <string_view>

namespace eng {

/// Whether `relative` names something inside the folder it is read from: not
/// empty, not absolute, no ".." step and no NUL character.
bool StaysInsideDataFolder(std::string_view relative);

}  // namespace eng
