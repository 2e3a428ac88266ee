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

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, UvRect uv, Color tint) {
  auto ch = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  SDL_Color c{ch(tint.r), ch(tint.g), ch(tint.b), ch(tint.a)};
  if (c.a == 0) return;
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  // Corners on whole pixels: neighbouring tiles then share exact edges, where
  // fractional edges leave one-pixel seams in the software rasteriser.
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{std::round(quad.p[i].x), std::round(quad.p[i].y)}, c, uvs[i]};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

}  // namespace eng
