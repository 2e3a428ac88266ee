// A challenge level is put together from the content of its bundle: a
// background level ("ObLevel" + the level type) whose record gives the
// world, music and templates, and path pieces ("Path" + id) whose layer
// grids are laid side by side, 100 columns apart, in the order the server
// gave. "Path1" stands in for a piece the bundle lacks, and opens (closes)
// the level when the first piece has no start (the last no flag). The pieces
// are marked as they are joined: only the first keeps its start and only the
// last its flag. The result is one level template, built by the map
// generator like any other.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace challenge_level {

/// Columns between the starts of two pieces.
inline constexpr int kPieceColumns = 100;

struct Source {
  std::string background;  ///< the "ObLevel" template text
  /// The pieces' template texts in order; none for one the bundle lacks.
  std::vector<std::optional<std::string>> pieces;
  std::optional<std::string> standIn;  ///< "Path1"
};

/// The joined level template text, or none with `error` saying why (a
/// background that does not parse, fewer than two pieces).
std::optional<std::string> Join(const Source& source, int level, std::string& error);

/// The source of a challenge from the loaded bundle `bundle`.
Source FromBundle(const std::string& bundle, int levelType, const std::vector<int>& paths);

/// Which enemies (indices into a list sorted by id) get the stars: for each
/// star index, the enemy at that index wrapped by the count minus one, moving
/// on to the next one, for up to 49 tries, past enemies that have a star or
/// may not get one (`eligible` false).
std::vector<size_t> StarCarriers(const std::vector<int>& stars, std::vector<bool> eligible);

}  // namespace challenge_level
