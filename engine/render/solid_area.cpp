#include "engine/render/solid_area.h"

#include <SDL2/SDL.h>

#include <vector>

namespace eng {

SolidRect LargestSolidRect(SDL_Surface* s) {
  if (!s || !s->format->Amask || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return {};
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {};
  const Uint32 amask = s->format->Amask;
  // Row by row, each column's run of opaque pixels ending at this row; the
  // largest rectangle under that histogram, found with a stack of rising
  // heights, is the largest ending here.
  std::vector<int> height(static_cast<size_t>(s->w) + 1, 0);
  std::vector<int> stack;
  stack.reserve(static_cast<size_t>(s->w) + 1);
  SolidRect best;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) height[static_cast<size_t>(x)] = (row[x] & amask) == amask ? height[static_cast<size_t>(x)] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= s->w; ++x) {
      const int h = height[static_cast<size_t>(x)];  // the sentinel column is always 0
      while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= h) {
        const int top = height[static_cast<size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(top) * (x - left);
        if (area > best.area()) best = {left, y - top + 1, x - left, top};
      }
      stack.push_back(x);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return best;
}

SolidRect SolidAreaWorthSplitting(SDL_Surface* s) {
  constexpr long kLeastPixels = 128 * 128;
  if (!s || static_cast<long>(s->w) * s->h < 2 * kLeastPixels) return {};
  const SolidRect r = LargestSolidRect(s);
  const long whole = static_cast<long>(s->w) * s->h;
  if (r.area() < kLeastPixels || r.area() * 4 < whole) return {};
  return r;
}

}  // namespace eng
