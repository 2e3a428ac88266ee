#include "engine/audio/audio.h"

namespace eng {
std::unique_ptr<Audio> CreateAudio(const EngineConfig&) { return std::make_unique<Audio>(); }
}  // namespace eng
