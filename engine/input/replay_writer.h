// Recording replay files: collects one InputFrame per frame, merges equal
// consecutive frames into runs, and writes the text format that
// replay_reader.cpp documents. The file is written on Save, so metadata
// learnt during the run (the level chosen, its seed) still reaches the header.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/replay_reader.h"

namespace eng {

class ReplayWriter {
 public:
  /// Adds or replaces a header value. Throws std::invalid_argument for an
  /// empty key, or a key or value with spaces or a key with '='.
  void SetMetadata(const std::string& key, const std::string& value);
  /// Appends one frame.
  void Add(const InputFrame& frame);
  uint64_t frameCount() const { return frames_; }

  /// The whole file as text.
  std::string Text() const;
  /// Writes Text() to `path`; false with a reason in `error` when it cannot.
  bool Save(const std::string& path, std::string* error) const;

 private:
  std::vector<std::pair<std::string, std::string>> metadata_;  // in the order first set
  std::vector<ReplayRun> runs_;
  uint64_t frames_ = 0;
};

}  // namespace eng
