// Recipe file to WAV file.
#include "tools/sound_gen/generate.h"

#include <filesystem>
#include <stdexcept>

#include "tools/sound_gen/music_recipe.h"
#include "tools/sound_gen/recipe_text.h"
#include "tools/sound_gen/render.h"
#include "tools/sound_gen/sfx_recipe.h"
#include "tools/sound_gen/wav.h"

namespace soundgen {

// The extension, with its dot and exact case, picks both the parser and the renderer, so ".SFX" is
// refused. The text is read first, so an unreadable path is reported ahead of an unknown kind.
std::vector<float> RenderRecipeFile(const std::string& recipePath) {
  const std::string ext = std::filesystem::path(recipePath).extension().string();
  const std::string text = ReadRecipeFile(recipePath);
  if (ext == ".sfx") return RenderSfx(ParseSfx(text, recipePath));
  if (ext == ".music") return RenderMusic(ParseMusic(text, recipePath));
  throw RecipeError(recipePath, 0, "unknown recipe kind \"" + ext + "\" (expected .sfx or .music)");
}

void GenerateClip(const std::string& recipePath, const std::string& wavPath) {
  // Rendering finishes before WriteWav is called, so a recipe error leaves an existing file at
  // wavPath as it was.
  const std::vector<float> samples = RenderRecipeFile(recipePath);
  std::string error;
  if (!WriteWav(wavPath, samples, kSampleRate, &error)) throw std::runtime_error(error);
}

}  // namespace soundgen
