// The SDL2_mixer audio backend: clips as decoded chunks on a fixed set of
// mixer channels, and one streamed music track.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace eng {

/// Opens the sound device and the mixer; nullptr with a reason when it cannot.
std::unique_ptr<Audio> OpenSdlAudio(const std::string& dataDir, std::string* error);

}  // namespace eng
