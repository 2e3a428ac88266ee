// Canvas: immediate drawing in screen pixels (origin top-left, y down) on top
// of the world, used by the UI module. The render module implements it for
// the window and offscreen renderers and as no-ops for the null renderer.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A screen rectangle in pixels: x, y of the top-left corner, width, height.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

/// A part of a picture in texture coordinates: 0..1, u to the right, v down.
struct UvRegion {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// Draws a picture (SVG or PNG path under the data folder) stretched to `rect`.
  virtual void DrawSprite(const std::string& picture, const PixelRect& rect, Color tint, float rotationDeg = 0) = 0;
  /// Draws only the `fillAmount` (0..1) part of the picture, as a progress bar or dial.
  virtual void DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color tint, float fillAmount,
                                FillMethod method) = 0;
  virtual void FillRect(const PixelRect& rect, Color color) = 0;
  /// Draws `region` of the picture, rasterised at `rasterSize` pixels (width,
  /// height of the whole picture), stretched to `rect`: the pieces of a
  /// 9-slice panel. Canvases that draw nothing keep the default.
  virtual void DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion& region,
                                const PixelRect& rect, Color tint) {
    (void)picture, (void)rasterSize, (void)region, (void)rect, (void)tint;
  }
  /// Draws a large picture with wide clear and one-colour parts (a faint
  /// board) stretched to `rect` as DrawSprite does, cut into cells: clear
  /// cells are skipped and one-colour ones filled, so only the rest is
  /// blended pixel by pixel. Canvases that cannot cut keep the default.
  virtual void DrawSpriteInCells(const std::string& picture, const PixelRect& rect, Color tint) {
    DrawSprite(picture, rect, tint);
  }
  /// A straight line `width` pixels wide from `a` to `b`, with square ends.
  /// Canvases that draw nothing keep the default.
  virtual void DrawLine(Vec2 a, Vec2 b, float width, Color color) { (void)a, (void)b, (void)width, (void)color; }
  /// UTF-8 text; `pos` is the top of the line at the left, centre or right per `align`.
  virtual void DrawText(const std::string& utf8, Vec2 pos, float pixelSize, Color color, TextAlign align,
                        bool bold = false) = 0;
  /// Text with an outline `outlinePx` wide around its glyphs, in `outline`'s
  /// colour; both fade with `fill`'s alpha. The default draws the text in a
  /// ring of copies around the fill: canvases that cannot compose pictures
  /// (recorders, the null renderer) keep it.
  virtual void DrawOutlinedText(const std::string& utf8, Vec2 pos, float pixelSize, Color fill, Color outline,
                                float outlinePx, TextAlign align, bool bold = false);
  /// Width and height in pixels the text would take.
  virtual Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold = false) = 0;
  /// Clip drawing to a rectangle (scroll views); an empty rect clears the clip.
  virtual void SetClip(const PixelRect& rect) = 0;
};

/// Draws the overlay each frame after the world (the UI module registers one).
using OverlayPainter = std::function<void(Canvas&)>;

}  // namespace eng
