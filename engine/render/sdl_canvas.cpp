#include "engine/render/sdl_canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/blend_fill.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_cache.h"

namespace eng {
namespace {
SDL_Color ToSdl(Color c) {
  auto ch = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The exact raster size a screen picture is drawn from.
Vec2 SizedPixels(const PixelRect& rect) {
  return {static_cast<float>(std::max(1, static_cast<int>(std::lround(rect.w)))),
          static_cast<float>(std::max(1, static_cast<int>(std::lround(rect.h))))};
}

// Screen pictures mostly keep their size from frame to frame: an exact raster
// blits without scaling, and a size that keeps changing (a tween) uses the
// last one until it settles.
SDL_Texture* SizedPicture(SpriteCache& sprites, const std::string& picture, const PixelRect& rect) {
  const Vec2 px = SizedPixels(rect);
  return sprites.GetSized(picture, static_cast<int>(px.x), static_cast<int>(px.y));
}

// The part of a picture drawn over `rect` at `raster` pixels that a screen
// `width` x `height` shows, in raster pixels.
PixelRect OnScreenPart(const PixelRect& rect, Vec2 raster, float width, float height) {
  const float kx = raster.x / rect.w, ky = raster.y / rect.h;
  const float x0 = std::max(0.f, -rect.x), y0 = std::max(0.f, -rect.y);
  const float x1 = std::min(rect.w, width - rect.x), y1 = std::min(rect.h, height - rect.y);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0 * kx, y0 * ky, (x1 - x0) * kx, (y1 - y0) * ky};
}

ScreenQuad RectQuad(float x, float y, float w, float h) {
  ScreenQuad q;
  q.p[0] = {x, y};
  q.p[1] = {x + w, y};
  q.p[2] = {x + w, y + h};
  q.p[3] = {x, y + h};
  return q;
}
}  // namespace

void SdlCanvas::DrawSprite(const std::string& picture, const PixelRect& rect, Color tint, float rotationDeg) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Texture* tex = SizedPicture(sprites_, picture, rect);
  if (!tex) return;
  if (rotationDeg == 0) {
    DrawQuad(renderer_, tex, RectQuad(rect.x, rect.y, rect.w, rect.h), {}, tint);
    return;
  }
  // Counter-clockwise on a y-down screen: the screen angle is negated.
  float cs = std::cos(-rotationDeg * kDegToRad), sn = std::sin(-rotationDeg * kDegToRad);
  Vec2 c{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  ScreenQuad q = RectQuad(-rect.w * 0.5f, -rect.h * 0.5f, rect.w, rect.h);
  for (Vec2& p : q.p) p = Vec2{c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs};
  DrawQuad(renderer_, tex, q, {}, tint);
}

void SdlCanvas::DrawSpriteInCells(const std::string& picture, const PixelRect& rect, Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const Vec2 raster = SizedPixels(rect);
  const PixelRect part = OnScreenPart(rect, raster, static_cast<float>(width()), static_cast<float>(height()));
  if (part.w <= 0 || part.h <= 0) return;
  static thread_local std::vector<SpriteCache::TileDraw> pieces;
  // Ahead: the map scrolls, its next tiles are made before they show.
  sprites_.GetTiles(picture, static_cast<int>(raster.x), static_cast<int>(raster.y), part, true, true, pieces);
  const float kx = rect.w / raster.x, ky = rect.h / raster.y;
  for (const SpriteCache::TileDraw& piece : pieces) {
    const float x = rect.x + piece.area.x * kx, y = rect.y + piece.area.y * ky;
    if (!piece.cells) {
      if (piece.texture)
        DrawQuad(renderer_, piece.texture, RectQuad(x, y, piece.area.w * kx, piece.area.h * ky),
                 {piece.uv.u0, piece.uv.v0, piece.uv.u1, piece.uv.v1}, tint);
      continue;
    }
    const SpriteCache::Cells& cells = *piece.cells;
    const float cx = piece.area.w * kx / static_cast<float>(cells.width);
    const float cy = piece.area.h * ky / static_cast<float>(cells.height);
    for (int j = 0; j < cells.rows; ++j) {
      const float y0 = y + static_cast<float>(j * cells.cellHeight) * cy;
      const float y1 = y + static_cast<float>(std::min((j + 1) * cells.cellHeight, cells.height)) * cy;
      for (int i = 0; i < cells.columns; ++i) {
        SDL_Texture* tex = cells.textures[static_cast<size_t>(j * cells.columns + i)].get();
        if (!tex) continue;
        const float x0 = x + static_cast<float>(i * cells.cellWidth) * cx;
        const float x1 = x + static_cast<float>(std::min((i + 1) * cells.cellWidth, cells.width)) * cx;
        DrawQuad(renderer_, tex, RectQuad(x0, y0, x1 - x0, y1 - y0), {}, tint);
      }
    }
  }
}

void SdlCanvas::DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color tint, float fillAmount,
                                 FillMethod method) {
  float f = Clamp01(fillAmount);
  if (f <= 0 || rect.w <= 0 || rect.h <= 0) return;
  if (method == FillMethod::Radial360) {
    DrawRadial(picture, rect, tint, f);
    return;
  }
  SDL_Texture* tex = SizedPicture(sprites_, picture, rect);
  if (!tex) return;
  if (method == FillMethod::Horizontal) {
    DrawQuad(renderer_, tex, RectQuad(rect.x, rect.y, rect.w * f, rect.h), {0, 0, f, 1}, tint);
  } else {
    float h = rect.h * f;
    DrawQuad(renderer_, tex, RectQuad(rect.x, rect.y + rect.h - h, rect.w, h), {0, 1 - f, 1, 1}, tint);
  }
}

void SdlCanvas::DrawRadial(const std::string& picture, const PixelRect& rect, Color tint, float fillAmount) {
  SDL_Texture* tex = SizedPicture(sprites_, picture, rect);
  if (!tex) return;
  SDL_Color c = ToSdl(tint);
  // A fan around the centre from 12 o'clock clockwise to the fill angle. The
  // rim is the rect's border, straight between corners, so the fan needs only
  // the start, the corners passed and the end; each rim point maps to the
  // texture spot under it.
  const float kPi = 3.14159265f;
  float end = 2.f * kPi * fillAmount;
  std::vector<float> angles{0.f};
  for (float corner : {0.25f * kPi, 0.75f * kPi, 1.25f * kPi, 1.75f * kPi})
    if (corner < end) angles.push_back(corner);
  angles.push_back(end);
  std::vector<SDL_Vertex> v;
  v.reserve(angles.size() + 1);
  v.push_back({{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, c, {0.5f, 0.5f}});
  for (float angle : angles) {
    float dx = std::sin(angle), dy = -std::cos(angle);
    float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    float u = 0.5f + dx * k, vv = 0.5f + dy * k;
    v.push_back({{rect.x + u * rect.w, rect.y + vv * rect.h}, c, {u, vv}});
  }
  int segments = static_cast<int>(angles.size()) - 1;
  std::vector<int> idx;
  idx.reserve(static_cast<size_t>(segments) * 3);
  for (int i = 1; i <= segments; ++i) idx.insert(idx.end(), {0, i, i + 1});
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  UseTexture(tex, kWhite, c.a < 255);
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlCanvas::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
  if (width <= 0) return;
  const float h = width * 0.5f;
  // Along an axis a line is a filled rectangle: the renderer's fastest path.
  if (a.x == b.x || a.y == b.y) {
    FillRect({std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(b.x - a.x) + width,
              std::fabs(b.y - a.y) + width}, color);
    return;
  }
  const Vec2 d = b - a;
  const Vec2 along = d * (h / d.Length());  // half the width past each end: corners of an outline close
  const Vec2 across{-along.y, along.x};
  ScreenQuad q;
  q.p[0] = a - along + across;
  q.p[1] = b + along + across;
  q.p[2] = b + along - across;
  q.p[3] = a - along - across;
  DrawQuad(renderer_, nullptr, q, {}, color);
}

void SdlCanvas::FillRect(const PixelRect& rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Color c = ToSdl(color);
  const uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
  if (c.a > 0 && c.a < 255 && BlendFillInFramebuffer(renderer_, rect.x, rect.y, rect.w, rect.h, rgba)) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion& region,
                                 const PixelRect& rect, Color tint) {
  if (rect.w <= 0 || rect.h <= 0 || rasterSize.x <= 0 || rasterSize.y <= 0) return;
  SDL_Texture* tex = sprites_.Get(picture, rasterSize);
  if (!tex) return;
  DrawQuad(renderer_, tex, RectQuad(rect.x, rect.y, rect.w, rect.h), {region.u0, region.v0, region.u1, region.v1}, tint);
}

namespace {
// Text is rendered at whole pixel sizes. Drawn at the size asked for it
// would be scaled by up to 2 %, and a scaled, blended copy costs the
// software renderer a scratch picture each time: within a few percent the
// raster's own size is drawn instead.
constexpr float kUnscaledTextWithin = 0.04f;

float TextScale(float pixelSize, int size) {
  const float k = pixelSize / static_cast<float>(size);
  return std::fabs(k - 1) <= kUnscaledTextWithin ? 1.f : k;
}

PixelRect TextRect(Vec2 pos, float w, float h, TextAlign align) {
  const float x = align == TextAlign::Left ? pos.x : align == TextAlign::Center ? pos.x - w * 0.5f : pos.x - w;
  return {x, pos.y, w, h};
}
}  // namespace

void SdlCanvas::DrawText(const std::string& utf8, Vec2 pos, float pixelSize, Color color, TextAlign align, bool bold) {
  if (utf8.empty() || pixelSize <= 0) return;
  int size = TextCache::QuantiseSize(pixelSize);
  TextCache::Rendered r = texts_.Get(utf8, size, bold, align);
  if (!r.texture) return;
  const float k = TextScale(pixelSize, size);
  const PixelRect at = TextRect(pos, static_cast<float>(r.width) * k, static_cast<float>(r.height) * k, align);
  DrawQuad(renderer_, r.texture, RectQuad(at.x, at.y, at.w, at.h), {}, color);
}

void SdlCanvas::DrawOutlinedText(const std::string& utf8, Vec2 pos, float pixelSize, Color fill, Color outline,
                                 float outlinePx, TextAlign align, bool bold) {
  if (utf8.empty() || pixelSize <= 0) return;
  const int size = TextCache::QuantiseSize(pixelSize);
  const float k = TextScale(pixelSize, size);
  const int stroke = std::max(1, static_cast<int>(std::lround(outlinePx / k)));
  const SDL_Color f = ToSdl(fill), o = ToSdl(outline);
  const uint8_t fillRgba[4] = {f.r, f.g, f.b, 255}, outlineRgba[4] = {o.r, o.g, o.b, o.a};
  TextCache::Rendered r = texts_.GetOutlined(utf8, size, bold, align, stroke, fillRgba, outlineRgba);
  if (!r.texture) {
    Canvas::DrawOutlinedText(utf8, pos, pixelSize, fill, outline, outlinePx, align, bold);
    return;
  }
  // The texture reaches `stroke` past the text on every side; the text
  // itself sits where DrawText would put it.
  const float margin = static_cast<float>(stroke) * k;
  PixelRect at = TextRect(pos, static_cast<float>(r.width) * k - 2 * margin, static_cast<float>(r.height) * k - 2 * margin,
                          align);
  at = {at.x - margin, at.y - margin, at.w + 2 * margin, at.h + 2 * margin};
  DrawQuad(renderer_, r.texture, RectQuad(at.x, at.y, at.w, at.h), {}, Color{1, 1, 1, fill.a});
}

Vec2 SdlCanvas::MeasureText(const std::string& utf8, float pixelSize, bool bold) {
  return texts_.Measure(utf8, pixelSize, bold);
}

void SdlCanvas::SetClip(const PixelRect& rect) {
  if (rect.w <= 0 || rect.h <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void PictureRecorder::DrawSprite(const std::string& picture, const PixelRect& rect, Color, float) {
  if (!picture.empty() && rect.w > 0 && rect.h > 0) out_.push_back({picture, SizedPixels(rect), PictureUse::Fit::Exact, false, {}});
}

void PictureRecorder::DrawSpriteInCells(const std::string& picture, const PixelRect& rect, Color) {
  if (picture.empty() || rect.w <= 0 || rect.h <= 0) return;
  const Vec2 raster = SizedPixels(rect);
  PixelRect part = OnScreenPart(rect, raster, static_cast<float>(width()), static_cast<float>(height()));
  if (part.w <= 0 || part.h <= 0) part = {0, 0, 1, 1};  // off the screen now: its first tile and preview
  out_.push_back({picture, raster, PictureUse::Fit::Tiles, true, part});
}

void PictureRecorder::DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color c, float, FillMethod) {
  DrawSprite(picture, rect, c);
}

void PictureRecorder::DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion&, const PixelRect&,
                                       Color) {
  if (!picture.empty() && rasterSize.x > 0 && rasterSize.y > 0)
    out_.push_back({picture, rasterSize, PictureUse::Fit::Bucket, false, {}});
}

Vec2 NullCanvas::MeasureText(const std::string& utf8, float pixelSize, bool) {
  return TextCache::Estimate(utf8, pixelSize);
}

}  // namespace eng
