// Nine-slice layout: cuts a picture into corners that keep their size, edges
// that stretch along one axis and a centre that stretches both ways, so a
// panel or a pill can take any size without distorting its rounded corners.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace eng {

/// Border widths of a picture's corners, in picture units (the SVG's own size).
struct SliceInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// One piece: where it goes on the screen and which part of the picture.
struct SlicePiece {
  PixelRect rect;
  UvRegion uv;
};

struct SliceLayout {
  std::vector<SlicePiece> pieces;  ///< up to nine, empty ones left out
  Vec2 rasterSize;                 ///< pixels to rasterise the whole picture at
};

/// Lays the nine pieces of a `pictureSize` picture (picture units) out in
/// `rect`, one picture unit of border being `unitPixels` screen pixels. When
/// two opposite borders do not fit, all borders shrink by the same factor, so
/// a pill stays round.
SliceLayout LayoutNineSlice(const PixelRect& rect, Vec2 pictureSize, const SliceInsets& border, float unitPixels);

}  // namespace eng
