// 16-bit PCM mono WAV files: writing generated clips (atomically, so builds
// in several directories may write the same file) and reading them back for
// checks.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// Writes `samples` (-1..1, clipped) at `sampleRate`; false with a reason on failure.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string* error);

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  ///< interleaved, -1..1
  double seconds() const {
    return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
  }
};

/// Reads a 16-bit PCM WAV; false with a reason when the file is missing or not one.
bool ReadWav(const std::string& path, WavData* out, std::string* error);

}  // namespace soundgen
