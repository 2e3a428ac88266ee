// SolidArea: the largest rectangle of a picture with no transparent pixel.
// The software renderer blends a translucent picture pixel by pixel, several
// times slower than it copies an opaque one; a picture with a large opaque
// middle (a dialog's panel, a help page's picture) is drawn as that middle,
// copied, and the strips around it, blended.
#pragma once

struct SDL_Surface;

namespace eng {

struct SolidRect {
  int x = 0, y = 0, w = 0, h = 0;
  long area() const { return static_cast<long>(w) * h; }
};

/// The largest axis-aligned rectangle of wholly opaque pixels of a 32-bit
/// surface with alpha; empty for any other surface.
SolidRect LargestSolidRect(SDL_Surface* surface);

/// That rectangle when it is worth drawing apart: at least a quarter of the
/// picture and of a size where the saved blending outweighs the extra copies.
SolidRect SolidAreaWorthSplitting(SDL_Surface* surface);

}  // namespace eng
