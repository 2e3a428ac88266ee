// Recipe text helpers: line splitting, numbers, note names.
#include "tools/sound_gen/recipe_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace soundgen {

// Lines left without words are dropped, but still counted, so line numbers match the file and
// callers may read words[0] unchecked. A carriage return counts as whitespace, so CRLF text splits
// the same way.
std::vector<RecipeLine> SplitRecipe(std::string_view text) {
  std::vector<RecipeLine> lines;
  int number = 0;
  size_t pos = 0;
  // The <= admits one last pass at pos == size, which yields an empty line after a trailing
  // newline; the break below ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    ++number;
    // A comment starts with a "#" that begins a word, so sharps ("F#4") stay.
    for (size_t h = 0; h < raw.size(); ++h)
      if (raw[h] == '#' && (h == 0 || std::isspace(static_cast<unsigned char>(raw[h - 1])))) {
        raw = raw.substr(0, h);
        break;
      }
    RecipeLine line;
    line.number = number;
    size_t i = 0;
    while (i < raw.size()) {
      while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
      size_t start = i;
      while (i < raw.size() && !std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
      if (i > start) line.words.emplace_back(raw.substr(start, i - start));
    }
    if (!line.words.empty()) lines.push_back(std::move(line));
    if (end == text.size()) break;
    pos = end + 1;
  }
  return lines;
}

std::string ReadRecipeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path, 0, "cannot open the recipe");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

float ParseNumber(std::string_view word, const TextPlace& at, float lo, float hi) {
  float value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars rejects a leading plus, so it is skipped here.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole word must be consumed, so "12x" fails. from_chars also accepts "inf" and "nan",
  // which would slip past or confuse the range check, hence isfinite.
  if (ec != std::errc() || ptr != last || !std::isfinite(value))
    at.Fail("expected a number, found \"" + std::string(word) + "\"");
  if (value < lo || value > hi) {
    std::ostringstream msg;
    msg << "value " << value << " is outside [" << lo << ", " << hi << "]";
    at.Fail(msg.str());
  }
  return value;
}

int ParseInt(std::string_view word, const TextPlace& at, int lo, int hi) {
  int value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // ParseInt takes no fraction: "2.5" stops at the dot and fails. Song transposes such as "+5" and
  // "-2" arrive here with their sign.
  if (ec != std::errc() || ptr != last || first == last)
    at.Fail("expected a whole number, found \"" + std::string(word) + "\"");
  if (value < lo || value > hi)
    at.Fail("value " + std::to_string(value) + " is outside [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
  return value;
}

std::vector<float> ParseNumberList(std::string_view word, const TextPlace& at) {
  std::vector<float> values;
  size_t pos = 0;
  while (true) {
    size_t comma = word.find(',', pos);
    std::string_view item = word.substr(pos, comma == std::string_view::npos ? word.size() - pos : comma - pos);
    // An empty item, as in "1,,2" or after a trailing comma, fails in ParseNumber, so the list has
    // at least one value.
    values.push_back(ParseNumber(item, at));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return values;
}

// Returns false without touching *midi when the word is no note, so callers can try another
// reading or report their own error.
bool TryParseNote(std::string_view word, int* midi) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (word.size() < 2) return false;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t i = 1;
  // The semitone may leave 0..11 here, which carries into the next octave: Cb4 is 60 - 1 = 59, the
  // same as B3.
  if (word[i] == '#') { ++semitone; ++i; }
  else if (word[i] == 'b') { --semitone; ++i; }
  if (i >= word.size()) return false;
  int octave = 0;
  bool negative = false;
  if (word[i] == '-') { negative = true; ++i; }
  if (i >= word.size()) return false;
  auto [ptr, ec] = std::from_chars(word.data() + i, word.data() + word.size(), octave);
  if (ec != std::errc() || ptr != word.data() + word.size() || octave > 9) return false;
  if (negative) octave = -octave;
  *midi = (octave + 1) * 12 + semitone;
  return true;
}

// Equal temperament around A4: 69 gives 440 Hz, and 12 semitones more, 81, gives 880 Hz.
float MidiToHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

float ParsePitch(std::string_view word, const TextPlace& at) {
  int midi = 0;
  // Notes start with a letter and plain frequencies do not, so trying the note first never
  // misreads a number. The range in Hz applies only to the numeric form.
  if (TryParseNote(word, &midi)) return MidiToHz(static_cast<float>(midi));
  return ParseNumber(word, at, 1.f, 100000.f);
}

void SplitKeyValue(std::string_view word, const TextPlace& at, std::string* key, std::string* value) {
  // Splits at the first "=", so a value may itself contain one; an empty key or value is refused.
  size_t eq = word.find('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 == word.size())
    at.Fail("expected key=value, found \"" + std::string(word) + "\"");
  *key = std::string(word.substr(0, eq));
  *value = std::string(word.substr(eq + 1));
}

}  // namespace soundgen
