// ClipIndex: the part of clip loading both audio backends share. It finds a
// sound's file under the data folder, gives each path one clip id, and
// remembers failures so a missing file is reported once, not on every play.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace eng {

class ClipIndex {
 public:
  explicit ClipIndex(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  /// The file for `path` under the data folder, trying ".wav" then ".ogg"
  /// when it has no extension; "" when there is none or the path would leave
  /// the data folder.
  std::string Resolve(const std::string& path) const;
  /// The clip of `path`. A path seen for the first time is resolved and
  /// handed to `load` (which returns false, with a reason, when it cannot);
  /// a failure logs one error and gives an invalid clip from then on.
  AudioClip Find(const std::string& path, const std::function<bool(const std::string& file, std::string* why)>& load);
  std::string PathOf(AudioClip clip) const;
  size_t size() const { return paths_.size(); }

 private:
  std::string dataDir_;
  std::map<std::string, int> ids_;  // path -> clip id, -1 once it failed
  std::vector<std::string> paths_;  // by clip id
};

}  // namespace eng
