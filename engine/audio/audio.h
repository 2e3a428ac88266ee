// Audio playback of clips with loop and volume: SDL2_mixer, or a null backend
// for headless runs. (Filled in by the audio module.)
#pragma once

#include <memory>

namespace eng {

struct EngineConfig;

class Audio {
 public:
  virtual ~Audio() = default;
};

std::unique_ptr<Audio> CreateAudio(const EngineConfig& config);

}  // namespace eng
