// One recipe file to one clip: picks the format by the file's extension
// (.sfx or .music), parses, renders and writes the WAV.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// The samples of the recipe at `recipePath`; throws RecipeError.
std::vector<float> RenderRecipeFile(const std::string& recipePath);

/// Renders `recipePath` into `wavPath`; throws RecipeError on a bad recipe
/// and std::runtime_error when the file cannot be written.
void GenerateClip(const std::string& recipePath, const std::string& wavPath);

}  // namespace soundgen
