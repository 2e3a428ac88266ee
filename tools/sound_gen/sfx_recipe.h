// A sound-effect recipe (.sfx): layers of voices started at given times and
// mixed, with an optional echo, normalised to a peak level. The text format
// is described at the top of sfx_parser.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound_gen/voice.h"

namespace soundgen {

/// A feedback echo: each repeat comes `delay` seconds later, `feedback` times as loud.
struct Echo {
  float delay = 0;     ///< seconds; 0: no echo
  float feedback = 0;  ///< 0..0.95
  float mix = 0.5f;    ///< level of the echoes against the dry sound
};

struct SfxLayer {
  VoiceParams voice;
  float at = 0;            ///< start, seconds
  float dur = 0.1f;        ///< seconds the note is held (the release follows)
  int repeat = 1;          ///< times the layer sounds
  float every = 0.1f;      ///< seconds between the first two repeats
  float repeatStretch = 1; ///< each gap between repeats this many times the one before
  float repeatGain = 1;    ///< level factor from one repeat to the next
  float repeatShift = 0;   ///< semitones added from one repeat to the next
};

struct SfxRecipe {
  std::vector<SfxLayer> layers;
  float peak = 0.8f;   ///< the mix is scaled so its largest sample is this, 0..0.99
  float length = 0;    ///< seconds; 0: until the last layer and echo have died away
  Echo echo;
  uint64_t seed = 1;   ///< noise seed
};

/// Parses .sfx text; `file` names the recipe in errors (RecipeError).
SfxRecipe ParseSfx(std::string_view text, const std::string& file);

}  // namespace soundgen
