// sound_gen: renders sound recipes into WAV clips.
//
//   sound_gen <recipe.sfx|recipe.music> <out.wav>     one clip
//   sound_gen --info <recipe>                         length and peak, no file
//
// Exit status 1 with "file:line: message" on a recipe error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/sound_gen/generate.h"
#include "tools/sound_gen/voice.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--info") {
      auto samples = soundgen::RenderRecipeFile(argv[2]);
      float peak = 0;
      double energy = 0;
      for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        energy += static_cast<double>(s) * s;
      }
      double rms = samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
      std::printf("%s: %.3f s, peak %.3f, rms %.3f\n", argv[2],
                  static_cast<double>(samples.size()) / soundgen::kSampleRate, static_cast<double>(peak), rms);
      return 0;
    }
    if (argc != 3) {
      std::fprintf(stderr, "usage: sound_gen <recipe> <out.wav> | sound_gen --info <recipe>\n");
      return 2;
    }
    soundgen::GenerateClip(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_gen: %s\n", e.what());
    return 1;
  }
}
