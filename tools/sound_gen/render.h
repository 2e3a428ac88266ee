// Turning parsed recipes into samples: mixing the voices, the echo, and the
// final scaling to the recipe's peak. Music is rendered as a loop: whatever
// rings past the end (release tails, echoes) is added at the start, so the
// clip repeats without a seam.
#pragma once

#include <vector>

#include "tools/sound_gen/music_recipe.h"
#include "tools/sound_gen/sfx_recipe.h"

namespace soundgen {

/// Mono samples at kSampleRate, in -1..1.
std::vector<float> RenderSfx(const SfxRecipe& recipe);
/// One whole loop of the song, exactly its length in samples; a song with
/// loop off instead runs on until its last note and echo have died away.
std::vector<float> RenderMusic(const MusicRecipe& recipe);

}  // namespace soundgen
