#include "engine/render/blend_fill.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {
namespace {

// a * b / 255 rounded as SDL's blend macros round it; fits in 16 bits.
inline uint16_t Mul255(uint16_t a, uint16_t b) {
  const uint16_t p = static_cast<uint16_t>(a * b);
  return static_cast<uint16_t>((p + 1 + (p >> 8)) >> 8);
}

}  // namespace

void BlendFillSurface(SDL_Surface* s, int x, int y, int w, int h, const uint8_t (&rgba)[4]) {
  if (!s || s->format->BytesPerPixel != 4) return;
  const SDL_Rect want{x, y, w, h}, all{0, 0, s->w, s->h};
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&want, &all, &inside)) return;
  const uint16_t a = rgba[3], inverse = static_cast<uint16_t>(255 - a);
  // The colour's share of each byte of a pixel, in the surface's byte order;
  // the alpha byte (or the unused one) blends toward opaque.
  const Uint32 premultiplied = SDL_MapRGBA(s->format, static_cast<Uint8>(Mul255(rgba[0], a)),
                                           static_cast<Uint8>(Mul255(rgba[1], a)),
                                           static_cast<Uint8>(Mul255(rgba[2], a)), static_cast<Uint8>(a));
  // A byte no channel uses (the X of XRGB) is left 0, as SDL writes it.
  const Uint32 used = s->format->Rmask | s->format->Gmask | s->format->Bmask | s->format->Amask;
  uint8_t add[16];
  uint16_t keep[16];
  for (int i = 0; i < 16; ++i) {
    const Uint32 byteMask = Uint32{0xFF} << (8 * (i % 4));  // little-endian bytes of a pixel
    const Uint32 value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? premultiplied : SDL_Swap32(premultiplied);
    const bool unused = SDL_BYTEORDER == SDL_LIL_ENDIAN ? !(used & byteMask) : !(SDL_Swap32(used) & byteMask);
    add[i] = unused ? 0 : static_cast<uint8_t>((value & byteMask) >> (8 * (i % 4)));
    keep[i] = unused ? 0 : inverse;
  }
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  for (int row = inside.y; row < inside.y + inside.h; ++row) {
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + row * s->pitch + inside.x * 4;
    const int bytes = inside.w * 4;
    int i = 0;
    for (; i + 16 <= bytes; i += 16)
      for (int j = 0; j < 16; ++j) p[i + j] = static_cast<uint8_t>(Mul255(p[i + j], keep[j]) + add[j]);
    for (; i < bytes; ++i) p[i] = static_cast<uint8_t>(Mul255(p[i], keep[i % 16]) + add[i % 16]);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

namespace {
// Offscreen renderers and their targets; a handful at most (tests).
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& Targets() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> targets;
  return targets;
}

SDL_Surface* TargetOf(SDL_Renderer* renderer) {
  for (const auto& [r, s] : Targets())
    if (r == renderer) return s;
  return nullptr;
}
}  // namespace

void SetFramebufferTarget(SDL_Renderer* renderer, SDL_Surface* target) {
  auto& all = Targets();
  all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& e) { return e.first == renderer; }), all.end());
  if (renderer && target) all.emplace_back(renderer, target);
}

bool BlendFillInFramebuffer(SDL_Renderer* renderer, float x, float y, float w, float h, const uint8_t (&rgba)[4]) {
  if (rgba[3] == 0 || rgba[3] == 255) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* target = window ? nullptr : TargetOf(renderer);
  if (!window && !target) return false;
  // Drawing into a texture of its own: not the framebuffer.
  if (SDL_GetRenderTarget(renderer)) return false;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0) return false;
  SDL_Surface* frame = window ? SDL_GetWindowSurface(window) : target;
  if (!frame || frame->format->BytesPerPixel != 4) return false;
  // What was queued before this fill must be in the frame before it is dimmed.
  if (SDL_RenderFlush(renderer) != 0) return false;
  // The software renderer cuts a fill's corner and size to whole pixels.
  SDL_Rect box{static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1), std::max(static_cast<int>(h), 1)};
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&box, &clip, &box)) return true;
  BlendFillSurface(frame, box.x, box.y, box.w, box.h, rgba);
  return true;
}

}  // namespace eng
