// Reading replay files: the per-frame input of a recorded run, played back
// through the Input snapshot. The file format is described at the top of
// replay_reader.cpp; ReplayWriter writes the same format.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_frame.h"

namespace eng {

/// The format version this build writes and the only one it reads.
constexpr int kReplayFormatVersion = 1;
/// The most frames a replay may hold in all, so that a headless run of one
/// always ends: ten hours at 60 frames a second.
constexpr uint64_t kMaxReplayFrames = 60ull * 60 * 60 * 10;
/// The longest run one record may hold, in frames.
constexpr uint32_t kMaxReplayRunFrames = static_cast<uint32_t>(kMaxReplayFrames);
/// The largest replay file read, in bytes (a recording of the longest replay
/// with a finger moving every frame fits).
constexpr uint64_t kMaxReplayFileBytes = uint64_t{64} << 20;

/// A run of identical consecutive frames.
struct ReplayRun {
  uint32_t frames = 1;
  InputFrame input;
};

struct Replay {
  std::string file;  ///< where it was read from, for messages
  int version = kReplayFormatVersion;
  /// Free key=value pairs of the header (level=12, seed=7, ...).
  std::map<std::string, std::string> metadata;
  /// Pixel size the pointer positions were recorded at; 0 when not given.
  int screenWidth = 0, screenHeight = 0;
  std::vector<ReplayRun> runs;

  uint64_t frameCount() const;
  /// A header value, or nothing when the key is absent.
  std::optional<std::string> Meta(const std::string& key) const;
};

/// Reads and checks a replay file. Throws DataError naming the file and
/// "line N" on anything malformed, on a file or a run beyond the limits above
/// (checked before anything is played), or when the file cannot be read.
Replay LoadReplayFile(const std::string& path);
/// The same from text in memory; `file` is used in the messages.
Replay ParseReplay(std::string_view text, const std::string& file);

}  // namespace eng
