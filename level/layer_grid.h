// LayerGrid: one layer of a level as integer tile codes, column by column
// (i from the left), each column bottom to top (j from the bottom). Columns may
// differ in length when the data is ragged; reads outside report it.
//
// The stored text form is a JSON array of integer arrays, one inner array per
// column ("[[0,0,6],[0,14,0]]"). ParseLayer reads it without building a JSON
// tree, reusing the grid's storage, so re-parsing a level allocates nothing
// once the buffers have grown.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A read outside a grid: the message names the cell and the grid's extent.
class GridIndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class LayerGrid {
 public:
  int columns() const { return starts_.empty() ? 0 : static_cast<int>(starts_.size()) - 1; }
  bool empty() const { return columns() == 0; }
  /// Rows of column i; throws GridIndexError for a column outside the grid.
  int rows(int i) const {
    if (i < 0 || i >= columns()) ThrowColumn(i);
    return starts_[i + 1] - starts_[i];
  }
  /// The code at (i, j); throws GridIndexError outside the grid.
  int At(int i, int j) const {
    if (i < 0 || i >= columns() || j < 0 || j >= starts_[i + 1] - starts_[i]) ThrowCell(i, j);
    return cells_[starts_[i] + j];
  }
  /// The code at (i, j), or 0 (empty) outside the grid: how other layers are
  /// consulted.
  int Get(int i, int j) const {
    if (i < 0 || i >= columns() || j < 0 || j >= starts_[i + 1] - starts_[i]) return 0;
    return cells_[starts_[i] + j];
  }
  void Clear() {
    cells_.clear();
    starts_.clear();
  }

  // Building (the parser and tests).
  void BeginColumn() {
    if (starts_.empty()) starts_.push_back(0);
  }
  void Push(int code) { cells_.push_back(code); }
  void EndColumn() { starts_.push_back(static_cast<int>(cells_.size())); }
  /// A grid from columns of codes (tests and tools).
  static LayerGrid FromColumns(const std::vector<std::vector<int>>& columns);

 private:
  [[noreturn]] void ThrowColumn(int i) const;
  [[noreturn]] void ThrowCell(int i, int j) const;
  std::vector<int> cells_;
  std::vector<int> starts_;  // column i is cells_[starts_[i], starts_[i+1]); empty when no columns
};

/// Texts shorter than this many characters (UTF-16 units, as the stored
/// records count them) are placeholders and give an empty grid.
inline constexpr size_t kMinLayerTextLength = 21;

/// The length of UTF-8 text in UTF-16 units.
size_t Utf16Length(std::string_view text);

/// Parses a layer text into `out`. A text shorter than kMinLayerTextLength
/// leaves `out` empty and succeeds. On malformed text (not a JSON array of
/// integer arrays, or a number outside int) returns false with the reason
/// and the byte offset in `error`, leaving `out` empty.
bool ParseLayer(std::string_view text, LayerGrid& out, std::string* error);
