// The Canvas for the window and offscreen renderers: draws pictures, filled
// pictures (bars and dials), rectangles and text in screen pixels with SDL.
// NullCanvas is the null renderer's: it draws nothing and estimates text.
#pragma once

#include "engine/render/canvas.h"
#include "engine/render/picture_use.h"

struct SDL_Renderer;

namespace eng {

class SpriteCache;
class TextCache;

class SdlCanvas final : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
      : renderer_(renderer), sprites_(sprites), texts_(texts) {}
  void SetSize(int width, int height) { width_ = width; height_ = height; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  /// `rotationDeg` turns the picture counter-clockwise about the rect's centre.
  void DrawSprite(const std::string& picture, const PixelRect& rect, Color tint, float rotationDeg = 0) override;
  void DrawSpriteInCells(const std::string& picture, const PixelRect& rect, Color tint) override;
  /// Horizontal fills from the left, vertical from the bottom, radial
  /// clockwise from the top.
  void DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color tint, float fillAmount,
                        FillMethod method) override;
  void FillRect(const PixelRect& rect, Color color) override;
  void DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion& region, const PixelRect& rect,
                        Color tint) override;
  void DrawLine(Vec2 a, Vec2 b, float width, Color color) override;
  void DrawText(const std::string& utf8, Vec2 pos, float pixelSize, Color color, TextAlign align,
                bool bold = false) override;
  /// Composed once per string, size and colours, then one copy a frame.
  void DrawOutlinedText(const std::string& utf8, Vec2 pos, float pixelSize, Color fill, Color outline, float outlinePx,
                        TextAlign align, bool bold = false) override;
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold = false) override;
  void SetClip(const PixelRect& rect) override;

 private:
  void DrawRadial(const std::string& picture, const PixelRect& rect, Color tint, float fillAmount);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextCache& texts_;
  int width_ = 0, height_ = 0;
};

/// Draws nothing: records which rasters drawing would ask the sprite cache
/// for (as SdlCanvas asks), so a UI can be prepared before it shows. Text is
/// measured by `measure`.
class PictureRecorder final : public Canvas {
 public:
  PictureRecorder(Canvas& measure, PictureUses& out) : measure_(measure), out_(out) {}
  int width() const override { return measure_.width(); }
  int height() const override { return measure_.height(); }
  void DrawSprite(const std::string& picture, const PixelRect& rect, Color, float = 0) override;
  void DrawSpriteInCells(const std::string& picture, const PixelRect& rect, Color) override;
  void DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color, float, FillMethod) override;
  void FillRect(const PixelRect&, Color) override {}
  void DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion&, const PixelRect&, Color) override;
  void DrawText(const std::string&, Vec2, float, Color, TextAlign, bool = false) override {}
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold = false) override {
    return measure_.MeasureText(utf8, pixelSize, bold);
  }
  void SetClip(const PixelRect&) override {}

 private:
  Canvas& measure_;
  PictureUses& out_;
};

class NullCanvas final : public Canvas {
 public:
  void SetSize(int width, int height) { width_ = width; height_ = height; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void DrawSprite(const std::string&, const PixelRect&, Color, float = 0) override {}
  void DrawSpriteFilled(const std::string&, const PixelRect&, Color, float, FillMethod) override {}
  void FillRect(const PixelRect&, Color) override {}
  void DrawText(const std::string&, Vec2, float, Color, TextAlign, bool = false) override {}
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold = false) override;
  void SetClip(const PixelRect&) override {}

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace eng
