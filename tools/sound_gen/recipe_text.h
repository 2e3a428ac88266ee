// Reading the text of sound recipes: lines split into words with comments
// removed, numbers, note names and key=value words, and the one error type
// that names the recipe file and line. Both recipe formats (.sfx, .music)
// are built on these helpers.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

/// A mistake in a recipe; what() reads "file:line: message".
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

/// One non-empty line of a recipe, split at white space. A word that starts
/// with "#" begins a comment that runs to the end of the line.
struct RecipeLine {
  int number = 0;  ///< 1-based line number in the file
  std::vector<std::string> words;
};

/// Where a value is read from, so errors name the place.
struct TextPlace {
  std::string file;
  int line = 0;
  [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(file, line, message); }
};

/// Splits recipe text into its non-empty lines.
std::vector<RecipeLine> SplitRecipe(std::string_view text);

/// Reads a whole file; throws RecipeError (line 0) when it cannot.
std::string ReadRecipeFile(const std::string& path);

/// A decimal number; fails on anything else, or outside [lo, hi].
float ParseNumber(std::string_view word, const TextPlace& at, float lo = -1e9f, float hi = 1e9f);
int ParseInt(std::string_view word, const TextPlace& at, int lo, int hi);
/// A comma-separated list of numbers ("0.01,0.1,0.6,0.2").
std::vector<float> ParseNumberList(std::string_view word, const TextPlace& at);

/// A note name ("C4", "F#3", "Bb5") as a MIDI number (C4 = 60, A4 = 69);
/// false when the word is not a note name.
bool TryParseNote(std::string_view word, int* midi);
/// MIDI number to frequency in Hz (A4 = 440 Hz, equal temperament).
float MidiToHz(float midi);
/// A pitch given as a note name or as a frequency in Hz.
float ParsePitch(std::string_view word, const TextPlace& at);

/// Splits "key=value"; fails when there is no "=".
void SplitKeyValue(std::string_view word, const TextPlace& at, std::string* key, std::string* value);

}  // namespace soundgen
