// Replay recording: run-length merging of frames and the text output.
#include "engine/input/replay_writer.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace eng {
namespace {

// Covers tab, CR and LF as well as the space: the reader splits records at line ends and words at
// spaces and tabs, so any of them inside a value would break the header.
bool HasSpace(const std::string& s) { return s.find_first_of(" \t\r\n") != std::string::npos; }

// Shortest text that reads back as the same float, so a replay is exact.
void AppendFloat(std::string& out, float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? end : buf);
}

// Writes keys in enum order, whatever order they were pressed in. Six frames of Right and Up held
// with no pointers become "6 Right+Up" if Right comes first in the enum.
void AppendFrame(std::string& out, const ReplayRun& run) {
  out += std::to_string(run.frames);
  out += ' ';
  bool any = false;
  for (int k = 0; k < kKeyCount; ++k) {
    if (!run.input.held(static_cast<Key>(k))) continue;
    if (any) out += '+';
    out += KeyName(static_cast<Key>(k));
    any = true;
  }
  // The reader requires a keys field, so a record without keys still needs the dash.
  if (!any) out += '-';
  for (const auto& p : run.input.pointers) {
    out += " p";
    out += std::to_string(p.id);
    out += '=';
    AppendFloat(out, p.position.x);
    out += ',';
    AppendFloat(out, p.position.y);
    // A raised pointer is still written, because leaving it out would mean it is off the screen.
    out += p.down ? ",down" : ",up";
  }
  out += '\n';
}

}  // namespace

void ReplayWriter::SetMetadata(const std::string& key, const std::string& value) {
  if (key.empty() || HasSpace(key) || HasSpace(value) || key.find('=') != std::string::npos)
    throw std::invalid_argument("replay metadata must be key=value without spaces: '" + key + "=" + value + "'");
  for (auto& kv : metadata_)
    if (kv.first == key) {
      kv.second = value;
      return;
    }
  metadata_.emplace_back(key, value);
}

// Three equal frames followed by a different one give two runs, of 3 and 1. A run at the reader's
// per-record limit is closed and an equal frame opens another.
void ReplayWriter::Add(const InputFrame& frame) {
  ++frames_;
  if (!runs_.empty() && runs_.back().input == frame && runs_.back().frames < kMaxReplayRunFrames) {
    ++runs_.back().frames;
    return;
  }
  runs_.push_back({1, frame});
}

std::string ReplayWriter::Text() const {
  std::string out = "replay " + std::to_string(kReplayFormatVersion);
  for (const auto& [k, v] : metadata_) out += " " + k + "=" + v;
  out += '\n';
  for (const auto& run : runs_) AppendFrame(out, run);
  return out;
}

bool ReplayWriter::Save(const std::string& path, std::string* error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << Text();
  // Closing flushes the buffer, so a write that fails only at that point still reaches the check
  // below.
  if (out) out.close();
  if (!out) {
    if (error) *error = "cannot write the replay file " + path;
    return false;
  }
  return true;
}

}  // namespace eng
