// Quad helpers shared by the world drawables: projecting an object's local
// rectangle to the screen, culling, and drawing it as two textured triangles
// (which covers rotation, mirroring and non-uniform scale in one path).
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_context.h"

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

namespace {

// Most quads are upright rectangles (tiles, backgrounds, unrotated sprites).
// Those go through the renderer's blit path, which the software renderer does
// many times faster than triangles; the result covers the same whole pixels.
bool DrawUprightQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FPoint (&p)[4], UvRect uv, SDL_Color c) {
  const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
  if (!upright || p[0].x == p[1].x || p[0].y == p[3].y) return false;
  const float x0 = std::min(p[0].x, p[1].x), x1 = std::max(p[0].x, p[1].x);
  const float y0 = std::min(p[0].y, p[3].y), y1 = std::max(p[0].y, p[3].y);
  const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &dst);
    return true;
  }
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  // A mirrored quad or swapped texture coordinates both mean a flip.
  const bool flipX = (p[0].x > p[1].x) != (uv.u0 > uv.u1);
  const bool flipY = (p[0].y > p[3].y) != (uv.v0 > uv.v1);
  const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
  const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
  const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  if (src.w <= 0 || src.h <= 0) return false;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

}  // namespace

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, UvRect uv, Color tint) {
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
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

}  // namespace eng
