// Quad helpers shared by the world drawables: projecting an object's local
// rectangle to the screen, culling, and drawing it as two textured triangles
// (which covers rotation, mirroring and non-uniform scale in one path).
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/blend_fill.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_cache.h"

namespace eng {

bool ScreenQuad::OffScreen(float width, float height) const {
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return maxX < 0 || maxY < 0 || minX > width || minY > height;
}

Vec2 ScreenQuad::PixelExtent() const { return {(p[1] - p[0]).Length(), (p[3] - p[0]).Length()}; }

ScreenQuad ProjectLocalRect(const CameraView& view, const Affine2& world, Vec2 min, Vec2 max) {
  ScreenQuad q;
  q.p[0] = view.WorldToScreen(world.Apply({min.x, max.y}));
  q.p[1] = view.WorldToScreen(world.Apply({max.x, max.y}));
  q.p[2] = view.WorldToScreen(world.Apply({max.x, min.y}));
  q.p[3] = view.WorldToScreen(world.Apply({min.x, min.y}));
  return q;
}

PixelRect VisibleRasterPart(const ScreenQuad& q, Vec2 rasterSize, UvRect uv, float screenWidth, float screenHeight) {
  // Screen points as (a, b) along the quad's top and left edges, 0..1.
  const Vec2 e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0];
  const float det = e1.x * e2.y - e1.y * e2.x;
  if (std::fabs(det) < 1e-6f) return {};
  float a0 = 1, a1 = 0, b0 = 1, b1 = 0;
  for (Vec2 s : {Vec2{0, 0}, Vec2{screenWidth, 0}, Vec2{0, screenHeight}, Vec2{screenWidth, screenHeight}}) {
    const Vec2 d = s - q.p[0];
    const float a = (d.x * e2.y - d.y * e2.x) / det, b = (e1.x * d.y - e1.y * d.x) / det;
    a0 = std::min(a0, a), a1 = std::max(a1, a), b0 = std::min(b0, b), b1 = std::max(b1, b);
  }
  a0 = std::max(a0, 0.f), a1 = std::min(a1, 1.f), b0 = std::max(b0, 0.f), b1 = std::min(b1, 1.f);
  if (a1 <= a0 || b1 <= b0) return {};
  // To texture coordinates (a flip runs them backwards), then to pixels.
  const float ua = uv.u0 + a0 * (uv.u1 - uv.u0), ub = uv.u0 + a1 * (uv.u1 - uv.u0);
  const float va = uv.v0 + b0 * (uv.v1 - uv.v0), vb = uv.v0 + b1 * (uv.v1 - uv.v0);
  return {std::min(ua, ub) * rasterSize.x, std::min(va, vb) * rasterSize.y, std::fabs(ub - ua) * rasterSize.x,
          std::fabs(vb - va) * rasterSize.y};
}

ScreenQuad SubQuad(const ScreenQuad& q, Vec2 rasterSize, UvRect uv, const PixelRect& area) {
  const Vec2 e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0];
  auto at = [&](float x, float y) {
    const float a = (x / rasterSize.x - uv.u0) / (uv.u1 - uv.u0), b = (y / rasterSize.y - uv.v0) / (uv.v1 - uv.v0);
    return q.p[0] + e1 * a + e2 * b;
  };
  ScreenQuad out;
  out.p[0] = at(area.x, area.y);
  out.p[1] = at(area.x + area.w, area.y);
  out.p[2] = at(area.x + area.w, area.y + area.h);
  out.p[3] = at(area.x, area.y + area.h);
  return out;
}

void UseTexture(SDL_Texture* texture, const uint8_t (&mod)[4], bool translucent) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  if (r != mod[0] || g != mod[1] || b != mod[2]) SDL_SetTextureColorMod(texture, mod[0], mod[1], mod[2]);
  SDL_GetTextureAlphaMod(texture, &a);
  if (a != mod[3]) SDL_SetTextureAlphaMod(texture, mod[3]);
  const SDL_BlendMode want =
      SpriteCache::IsOpaque(texture) && !translucent && mod[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_BlendMode now = SDL_BLENDMODE_INVALID;
  SDL_GetTextureBlendMode(texture, &now);
  if (now != want) SDL_SetTextureBlendMode(texture, want);
}

namespace {

// A scaled copy that reaches past the screen makes the software renderer
// scale the whole picture into a scratch surface first; cutting the copy at
// the screen's edge keeps its work to the visible part. The cut is moved to
// whole texels and the screen edge follows it, so the visible pixels map to
// the texture as before.
void CutToScreen(SDL_Renderer* renderer, SDL_FRect& dst, SDL_Rect& src, bool flipX, bool flipY) {
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer, &vp);
  if (vp.w <= 0 || vp.h <= 0) return;
  auto cut = [](float& d0, float& dLen, int& s0, int& sLen, float limit, bool flip) {
    const float over0 = std::max(0.f, -d0), over1 = std::max(0.f, d0 + dLen - limit);
    if ((over0 <= 0 && over1 <= 0) || over0 + over1 >= dLen) return;
    const float texelsPerPixel = static_cast<float>(sLen) / dLen;
    // Texels cut at the texture's low and high ends (a flip swaps the ends).
    const int lowCut = static_cast<int>(std::floor((flip ? over1 : over0) * texelsPerPixel));
    const int highCut = static_cast<int>(std::floor((flip ? over0 : over1) * texelsPerPixel));
    if (lowCut + highCut >= sLen) return;
    const float pixelsPerTexel = dLen / static_cast<float>(sLen);
    const float cut0 = static_cast<float>(flip ? highCut : lowCut) * pixelsPerTexel;
    const float cut1 = static_cast<float>(flip ? lowCut : highCut) * pixelsPerTexel;
    s0 += lowCut;
    sLen -= lowCut + highCut;
    d0 += cut0;
    dLen -= cut0 + cut1;
  };
  cut(dst.x, dst.w, src.x, src.w, static_cast<float>(vp.w), flipX);
  cut(dst.y, dst.h, src.y, src.h, static_cast<float>(vp.h), flipY);
}

// An unscaled copy of a translucent picture with a solid middle: the middle
// is copied without blending, only the strips around it are blended.
bool CopySolidApart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
  const SpriteCache::TextureLook* look = SpriteCache::LookOf(texture);
  if (!look || look->solid[2] <= 0 || static_cast<float>(src.w) != dst.w || static_cast<float>(src.h) != dst.h)
    return false;
  const SDL_Rect solid{look->solid[0], look->solid[1], look->solid[2], look->solid[3]};
  SDL_Rect middle{};
  if (!SDL_IntersectRect(&solid, &src, &middle)) return false;
  auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_FRect to{dst.x + static_cast<float>(part.x - src.x), dst.y + static_cast<float>(part.y - src.y),
                       static_cast<float>(part.w), static_cast<float>(part.h)};
    SDL_RenderCopyF(renderer, texture, &part, &to);
  };
  // Above and below the middle across the whole width, then left and right of it.
  copy({src.x, src.y, src.w, middle.y - src.y});
  copy({src.x, middle.y + middle.h, src.w, src.y + src.h - middle.y - middle.h});
  copy({src.x, middle.y, middle.x - src.x, middle.h});
  copy({middle.x + middle.w, middle.y, src.x + src.w - middle.x - middle.w, middle.h});
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  copy(middle);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return true;
}

// Most quads are upright rectangles (tiles, backgrounds, unrotated sprites).
// Those go through the renderer's blit path, which the software renderer does
// many times faster than triangles; the result covers the same whole pixels.
bool DrawUprightQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FPoint (&p)[4], UvRect uv, SDL_Color c) {
  const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
  if (!upright || p[0].x == p[1].x || p[0].y == p[3].y) return false;
  const float x0 = std::min(p[0].x, p[1].x), x1 = std::max(p[0].x, p[1].x);
  const float y0 = std::min(p[0].y, p[3].y), y1 = std::max(p[0].y, p[3].y);
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (!texture) {
    const uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
    if (c.a < 255 && BlendFillInFramebuffer(renderer, dst.x, dst.y, dst.w, dst.h, rgba)) return true;
    // An opaque fill is a plain fill for the software renderer, not a blend.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &dst);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
  }
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  // A mirrored quad or swapped texture coordinates both mean a flip.
  const bool flipX = (p[0].x > p[1].x) != (uv.u0 > uv.u1);
  const bool flipY = (p[0].y > p[3].y) != (uv.v0 > uv.v1);
  const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
  const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
               static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  if (src.w <= 0 || src.h <= 0) return false;
  if (static_cast<float>(src.w) != dst.w || static_cast<float>(src.h) != dst.h) CutToScreen(renderer, dst, src, flipX, flipY);
  const uint8_t mod[4] = {c.r, c.g, c.b, c.a};
  UseTexture(texture, mod, false);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0 && c.a == 255 && CopySolidApart(renderer, texture, src, dst)) return true;
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  return true;
}

}  // namespace

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, UvRect uv, Color tint) {
  // A picture of one colour is a fill of that colour.
  if (const SpriteCache::TextureLook* look = SpriteCache::LookOf(texture); look && look->uniform) {
    tint = {tint.r * look->rgba[0] / 255.f, tint.g * look->rgba[1] / 255.f, tint.b * look->rgba[2] / 255.f,
            tint.a * look->rgba[3] / 255.f};
    texture = nullptr;
  }
  auto ch = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  SDL_Color c{ch(tint.r), ch(tint.g), ch(tint.b), ch(tint.a)};
  if (c.a == 0) return;
  const SDL_FPoint corners[4] = {{std::round(quad.p[0].x), std::round(quad.p[0].y)},
                                 {std::round(quad.p[1].x), std::round(quad.p[1].y)},
                                 {std::round(quad.p[2].x), std::round(quad.p[2].y)},
                                 {std::round(quad.p[3].x), std::round(quad.p[3].y)}};
  if (DrawUprightQuad(renderer, texture, corners, uv, c)) return;
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  // Corners on whole pixels: neighbouring tiles then share exact edges, where
  // fractional edges leave one-pixel seams in the software rasteriser.
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], c, uvs[i]};
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  if (texture) UseTexture(texture, kWhite, c.a < 255);
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

}  // namespace eng
