// Choosing the audio backend, and the clip index both backends use.
#include "engine/audio/audio.h"

#include <filesystem>

#include "engine/audio/clip_index.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/sdl_audio.h"
#include "engine/core/data_path.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

std::unique_ptr<Audio> CreateAudio(const EngineConfig& config) {
  if (config.audio && !config.headless) {
    std::string why;
    if (auto sdl = OpenSdlAudio(config.dataDir, &why)) return sdl;
    LogWarning("Audio: cannot open the sound device (" + why + "); playing without sound");
  }
  // Reached when sound is switched off and when the device fails to open, so the caller gets a
  // backend either way.
  return std::make_unique<NullAudio>(config.dataDir);
}

std::string ClipIndex::Resolve(const std::string& path) const {
  namespace fs = std::filesystem;
  // Sound paths come from templates and level records: only the data folder's own files.
  if (!StaysInsideDataFolder(path)) return {};
  fs::path full = fs::path(dataDir_) / path;
  // With an error code, a file system error counts as "no file" instead of throwing.
  std::error_code ec;
  // A path with an extension is taken as it stands. Whatever follows the last dot counts: "hit.v2"
  // is not tried as "hit.v2.wav".
  if (full.has_extension()) return fs::is_regular_file(full, ec) ? full.string() : std::string();
  for (const char* ext : {".wav", ".ogg"}) {
    fs::path candidate = full;
    // += appends without a separator, so "hit" becomes "hit.wav"; /= would look inside a folder
    // "hit".
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

AudioClip ClipIndex::Find(const std::string& path,
                          const std::function<bool(const std::string& file, std::string* why)>& load) {
  // A path that failed before is stored as -1 and comes back as an invalid clip, with no new disk
  // access or log line.
  if (auto it = ids_.find(path); it != ids_.end()) return {it->second};
  std::string file = Resolve(path);
  std::string why = StaysInsideDataFolder(path) ? "no such file under " + dataDir_ : "the path leaves the data folder";
  if (file.empty() || !load(file, &why)) {
    ids_[path] = -1;
    LogError("Audio: cannot load clip " + path + ": " + why);
    return {};
  }
  // The id is the next index in paths_, and failures use none up: after two good clips and a
  // failed one, the next gets 2. A `load` that stores its own data per clip must append exactly
  // one entry on success to stay aligned.
  int id = static_cast<int>(paths_.size());
  paths_.push_back(path);
  ids_[path] = id;
  return {id};
}

std::string ClipIndex::PathOf(AudioClip clip) const {
  return clip.valid() && static_cast<size_t>(clip.id) < paths_.size() ? paths_[static_cast<size_t>(clip.id)]
                                                                       : std::string();
}

}  // namespace eng
