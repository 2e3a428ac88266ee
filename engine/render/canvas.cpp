#include "engine/render/canvas.h"

namespace eng {

void Canvas::DrawOutlinedText(const std::string& utf8, Vec2 pos, float pixelSize, Color fill, Color outline,
                              float outlinePx, TextAlign align, bool bold) {
  if (outlinePx > 0 && outline.a > 0) {
    // Eight copies around the glyphs; a wide outline gets a second, inner
    // ring so its diagonals have no gaps.
    constexpr float kDiagonal = 0.7071f;
    constexpr float kInnerRingFrom = 3;  // pixels
    const Vec2 ring[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                          {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
    const Color faded{outline.r, outline.g, outline.b, outline.a * fill.a};
    for (float radius : {outlinePx, outlinePx * 0.5f}) {
      for (const Vec2& d : ring) DrawText(utf8, pos + d * radius, pixelSize, faded, align, bold);
      if (outlinePx < kInnerRingFrom) break;
    }
  }
  DrawText(utf8, pos, pixelSize, fill, align, bold);
}

}  // namespace eng
