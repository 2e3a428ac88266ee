// Nine-slice arithmetic.
#include "engine/ui/nine_slice.h"

#include <algorithm>

namespace eng {

// Splits a rect and a picture along the same four cut lines per axis, pairing the screen strip
// between two neighbouring lines with the matching texture strip. Borders too wide for an axis
// reduce the common scale k: borders of 20 + 20 at 2 pixels per unit need 80 pixels, so a 40 pixel
// wide rect brings k down to 1. Pieces with no area are skipped, and a non-positive size or scale
// gives no pieces.
SliceLayout LayoutNineSlice(const PixelRect& rect, Vec2 pictureSize, const SliceInsets& border, float unitPixels) {
  SliceLayout out;
  if (rect.w <= 0 || rect.h <= 0 || pictureSize.x <= 0 || pictureSize.y <= 0 || unitPixels <= 0) return out;
  float k = unitPixels;
  const float bordersX = (border.left + border.right) * k, bordersY = (border.top + border.bottom) * k;
  if (bordersX > rect.w) k *= rect.w / bordersX;
  if (bordersY > rect.h) k = std::min(k, unitPixels * rect.h / bordersY);
  out.rasterSize = {pictureSize.x * k, pictureSize.y * k};

  const float xs[4] = {rect.x, rect.x + border.left * k, rect.x + rect.w - border.right * k, rect.x + rect.w};
  const float ys[4] = {rect.y, rect.y + border.top * k, rect.y + rect.h - border.bottom * k, rect.y + rect.h};
  const float us[4] = {0, border.left / pictureSize.x, 1 - border.right / pictureSize.x, 1};
  const float vs[4] = {0, border.top / pictureSize.y, 1 - border.bottom / pictureSize.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      PixelRect r{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      UvRegion uv{us[col], vs[row], us[col + 1], vs[row + 1]};
      if (r.w <= 0 || r.h <= 0 || uv.u1 <= uv.u0 || uv.v1 <= uv.v0) continue;
      out.pieces.push_back({r, uv});
    }
  return out;
}

}  // namespace eng
