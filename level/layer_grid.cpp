/*
 * Turns the stored text of a layer into a grid in a single pass and supplies the grid's error
 * reports. ParseLayer empties the grid and hands it to LayerReader, which pushes each code
 * straight into it while reading, so a failure part way leaves columns behind that ParseLayer
 * clears again. Columns must be built in the order BeginColumn, Push, EndColumn, since EndColumn
 * records where the next one starts.
 */
#include "level/layer_grid.h"

#include <charconv>
#include <cstdint>

LayerGrid LayerGrid::FromColumns(const std::vector<std::vector<int>>& columns) {
  LayerGrid g;
  for (const auto& column : columns) {
    g.BeginColumn();
    for (int code : column) g.Push(code);
    g.EndColumn();
  }
  return g;
}

void LayerGrid::ThrowColumn(int i) const {
  throw GridIndexError("column " + std::to_string(i) + " is outside the grid of " + std::to_string(columns()) +
                       " columns");
}

void LayerGrid::ThrowCell(int i, int j) const {
  // The column is checked first because rows(i) in the message below needs a valid one.
  if (i < 0 || i >= columns()) ThrowColumn(i);
  throw GridIndexError("cell (" + std::to_string(i) + ", " + std::to_string(j) + ") is outside column " +
                       std::to_string(i) + " of " + std::to_string(rows(i)) + " rows");
}

namespace {

// A strict reader of "[[int, ...], ...]" with JSON whitespace.
class LayerReader {
 public:
  // Holds a view of the text and a reference to the grid, so both must outlive the reader.
  LayerReader(std::string_view text, LayerGrid& out) : s_(text), out_(out) {}

  bool Read(std::string* error) {
    SkipSpace();
    if (!Expect('[')) return Fail(error, "expected '[' to open the columns");
    SkipSpace();
    if (Peek() == ']') {
      ++pos_;
      return End(error);
    }
    for (;;) {
      if (!ReadColumn(error)) return false;
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        SkipSpace();
        // After a comma another column must follow, so a trailing comma fails in ReadColumn.
        continue;
      }
      if (Expect(']')) return End(error);
      return Fail(error, "expected ',' or ']' after a column");
    }
  }

 private:
  bool ReadColumn(std::string* error) {
    if (!Expect('[')) return Fail(error, "expected '[' to open a column");
    out_.BeginColumn();
    SkipSpace();
    if (Peek() == ']') {
      ++pos_;
      // "[]" still counts as a column, with zero rows, which keeps later columns at their index.
      out_.EndColumn();
      return true;
    }
    for (;;) {
      SkipSpace();
      int value = 0;
      if (!ReadInt(value)) return Fail(error, "expected an integer tile code");
      out_.Push(value);
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      if (Expect(']')) break;
      return Fail(error, "expected ',' or ']' inside a column");
    }
    out_.EndColumn();
    return true;
  }

  // A JSON integer: optional '-', no leading zeros, no fraction or exponent.
  bool ReadInt(int& value) {
    const size_t start = pos_;
    size_t p = pos_;
    if (p < s_.size() && s_[p] == '-') ++p;
    if (p >= s_.size() || s_[p] < '0' || s_[p] > '9') return false;
    // Rejects "07" and "-07" but accepts "0" and "-0".
    if (s_[p] == '0' && p + 1 < s_.size() && s_[p + 1] >= '0' && s_[p + 1] <= '9') return false;
    while (p < s_.size() && s_[p] >= '0' && s_[p] <= '9') ++p;
    // Without this test "1.5" would be read as 1 and fail later with a less fitting message.
    if (p < s_.size() && (s_[p] == '.' || s_[p] == 'e' || s_[p] == 'E')) return false;
    auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + p, value);
    // from_chars reports a number too large for int as an error, so it is refused instead of
    // wrapped.
    if (ec != std::errc() || end != s_.data() + p) return false;
    // Moves on only after success, so an error's byte offset points at the start of the bad
    // number.
    pos_ = p;
    return true;
  }

  bool End(std::string* error) {
    SkipSpace();
    if (pos_ != s_.size()) return Fail(error, "unexpected text after the layer");
    return true;
  }
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t')) ++pos_;
  }
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  bool Expect(char c) {
    if (Peek() != c || pos_ >= s_.size()) return false;
    ++pos_;
    return true;
  }
  bool Fail(std::string* error, const char* what) {
    // A caller that needs no reason may pass null.
    if (error) *error = std::string(what) + " at byte " + std::to_string(pos_);
    return false;
  }

  std::string_view s_;
  LayerGrid& out_;
  size_t pos_ = 0;
};

}  // namespace

// Counts lead bytes instead of decoding: a two-byte letter gives 1 unit, a four-byte emoji 2.
size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences are surrogate pairs
  }
  return units;
}

bool ParseLayer(std::string_view text, LayerGrid& out, std::string* error) {
  out.Clear();
  // Valid UTF-8 has no more UTF-16 units than bytes, so a text under 21 bytes is settled without
  // counting. The 12-character "PlatformData" therefore gives an empty grid and success.
  if (text.size() < kMinLayerTextLength || Utf16Length(text) < kMinLayerTextLength) return true;
  LayerReader reader(text, out);
  if (reader.Read(error)) return true;
  out.Clear();
  return false;
}
