// The level renderer: draws a whole level (backdrop, terrain, every object
// the map generator places, the start mark) into one PNG, headless, for
// level designers and reviews: `game --render-level N --out FILE.png`.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct Options;

/// Pixels per world unit in the rendered picture.
inline constexpr int kLevelRenderPixelsPerUnit = 48;
/// The largest picture the renderer makes. SDL's software renderer addresses
/// a surface's rows with int arithmetic, so a frame must stay well under 2 GiB
/// (4 bytes a pixel); PNG writers refuse rows of more than a million pixels.
inline constexpr int64_t kLevelRenderMaxBytes = int64_t{1} << 30;
inline constexpr int kLevelRenderMaxSide = 1'000'000;

/// Renders level `options.renderLevel` to `options.out`. Returns the exit
/// status (0 written, 1 the picture could not be made, 2 bad level data).
int RenderLevel(const Options& options);

}  // namespace app
