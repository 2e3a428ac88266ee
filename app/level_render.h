// The level renderer: draws a whole level (backdrop, terrain, every object
// the map generator places, the start mark) into one PNG, headless, for
// level designers and reviews: `game --render-level N --out FILE.png`.
#pragma once

#include <string>

namespace app {

struct Options;

/// Pixels per world unit in the rendered picture.
inline constexpr int kLevelRenderPixelsPerUnit = 48;

/// Renders level `options.renderLevel` to `options.out`. Returns the exit
/// status (0 written, 1 the picture could not be made, 2 bad level data).
int RenderLevel(const Options& options);

}  // namespace app
