// Replay file format, version 1. Plain text, one record per line; lines are
// numbered from 1 and blank lines and lines starting with '#' are skipped.
//
//   replay 1 level=12 seed=7 screen=1280x720
//   30 -
//   45 Right
//   6 Right+Up
//   1 - p1=812.5,600,down
//   1 - p1=812.5,600,up
//
// Header (first record): the word "replay", the format version, then any
// number of key=value tokens (no spaces; each key at most once). The game
// stores what it needs to refuse a replay made for something else (level,
// seed); "screen=WxH" is read here: the pixel size pointer positions were
// recorded at, so a replay shown on another screen size scales them.
//
// Frame records: "<count> <keys> [pointer]..." for a run of `count` (>= 1)
// identical frames. <keys> is "-" for none or key names joined by '+'
// (Left Right Up Down B Escape Menu Space Enter). Each pointer is
// "p<id>=<x>,<y>,<down|up>": id 0 is the mouse, 1 and up touch fingers; x, y
// in pixels from the top-left corner. A pointer missing from a record is not
// on the screen in those frames. After the last record every key is up.
#include "engine/input/replay_reader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data_error.h"

namespace eng {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

class Parser {
 public:
  Parser(const std::string& file) { replay_.file = file; }

  Replay Run(std::string_view text) {
    if (text.size() > kMaxReplayFileBytes) {
      lineNo_ = 1;
      Fail("the replay is " + std::to_string(text.size()) + " bytes, more than the " +
           std::to_string(kMaxReplayFileBytes >> 20) + " MiB a replay may hold");
    }
    bool haveHeader = false;
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNo_;
      pos = end + 1;
      auto words = SplitWords(line);
      if (words.empty() || words[0][0] == '#') continue;
      if (!haveHeader) {
        Header(words);
        haveHeader = true;
      } else {
        Frames(words);
      }
    }
    if (!haveHeader) {
      lineNo_ = 1;
      Fail("missing the header line 'replay <version>'");
    }
    return std::move(replay_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw DataError(replay_.file, "line " + std::to_string(lineNo_), what);
  }

  void Header(const std::vector<std::string_view>& words) {
    if (words[0] != "replay") Fail("expected the header 'replay <version> [key=value]...'");
    if (words.size() < 2) Fail("the header has no format version");
    int version = 0;
    if (!ParseNumber(words[1], version)) Fail("format version '" + std::string(words[1]) + "' is not a number");
    if (version != kReplayFormatVersion)
      Fail("unsupported format version " + std::to_string(version) + " (this build reads " +
           std::to_string(kReplayFormatVersion) + ")");
    replay_.version = version;
    for (size_t i = 2; i < words.size(); ++i) {
      std::string_view w = words[i];
      size_t eq = w.find('=');
      if (eq == std::string_view::npos || eq == 0) Fail("metadata '" + std::string(w) + "' is not key=value");
      std::string key(w.substr(0, eq));
      if (!replay_.metadata.emplace(key, std::string(w.substr(eq + 1))).second)
        Fail("metadata key '" + key + "' is given twice");
      if (key == "screen") Screen(w.substr(eq + 1));
    }
  }

  void Screen(std::string_view value) {
    size_t x = value.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParseNumber(value.substr(0, x), w) || !ParseNumber(value.substr(x + 1), h) ||
        w <= 0 || h <= 0)
      Fail("screen '" + std::string(value) + "' is not WIDTHxHEIGHT in pixels");
    replay_.screenWidth = w;
    replay_.screenHeight = h;
  }

  void Frames(const std::vector<std::string_view>& words) {
    ReplayRun run;
    if (!ParseNumber(words[0], run.frames) || run.frames == 0 || run.frames > kMaxReplayRunFrames)
      Fail("frame count '" + std::string(words[0]) + "' is not a whole number from 1 to " +
           std::to_string(kMaxReplayRunFrames));
    totalFrames_ += run.frames;
    if (totalFrames_ > kMaxReplayFrames)
      Fail("the replay runs longer than " + std::to_string(kMaxReplayFrames) + " frames (ten hours)");
    if (words.size() < 2) Fail("missing the keys after the frame count (use '-' for none)");
    Keys(words[1], run.input);
    for (size_t i = 2; i < words.size(); ++i) Pointer(words[i], run.input);
    replay_.runs.push_back(std::move(run));
  }

  void Keys(std::string_view field, InputFrame& frame) {
    if (field == "-") return;
    size_t start = 0;
    while (start <= field.size()) {
      size_t plus = field.find('+', start);
      if (plus == std::string_view::npos) plus = field.size();
      std::string_view name = field.substr(start, plus - start);
      auto key = KeyFromName(name);
      if (!key) Fail("unknown key '" + std::string(name) + "'");
      if (frame.held(*key)) Fail("key '" + std::string(name) + "' is given twice");
      frame.set(*key, true);
      start = plus + 1;
    }
  }

  void Pointer(std::string_view token, InputFrame& frame) {
    auto bad = [&] { Fail("pointer '" + std::string(token) + "' is not p<id>=<x>,<y>,<down|up>"); };
    size_t eq = token.find('=');
    if (token.size() < 2 || token[0] != 'p' || eq == std::string_view::npos) bad();
    PointerSample p;
    if (!ParseNumber(token.substr(1, eq - 1), p.id) || p.id < 0) bad();
    std::string_view rest = token.substr(eq + 1);
    size_t c1 = rest.find(',');
    size_t c2 = c1 == std::string_view::npos ? c1 : rest.find(',', c1 + 1);
    if (c2 == std::string_view::npos) bad();
    if (!ParseNumber(rest.substr(0, c1), p.position.x) || !ParseNumber(rest.substr(c1 + 1, c2 - c1 - 1), p.position.y))
      bad();
    std::string_view state = rest.substr(c2 + 1);
    if (state == "down") p.down = true;
    else if (state != "up") bad();
    for (const auto& other : frame.pointers)
      if (other.id == p.id) Fail("pointer " + std::to_string(p.id) + " is given twice");
    frame.SetPointer(p);
  }

  Replay replay_;
  int lineNo_ = 0;
  uint64_t totalFrames_ = 0;
};

}  // namespace

uint64_t Replay::frameCount() const {
  uint64_t n = 0;
  for (const auto& r : runs) n += r.frames;
  return n;
}

std::optional<std::string> Replay::Meta(const std::string& key) const {
  auto it = metadata.find(key);
  if (it == metadata.end()) return std::nullopt;
  return it->second;
}

Replay ParseReplay(std::string_view text, const std::string& file) { return Parser(file).Run(text); }

Replay LoadReplayFile(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxReplayFileBytes)
    throw DataError(path, "line 1",
                    "the replay is " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(kMaxReplayFileBytes >> 20) + " MiB a replay may hold");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path, "line 1", "cannot open the replay file");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseReplay(text.str(), path);
}

}  // namespace eng
