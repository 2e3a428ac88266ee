// Rasterising pictures into masks, and the body box of a pose set.
#include "tools/collider_fit/picture_fit.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/sdl_handles.h"

namespace collider_fit {
namespace {

/// A column or row belongs to the body when at least this share of the
/// figure's height (or the body's width) is opaque in it. Arms, tails and
/// antennas are thin across the figure and stay below it; a round body keeps
/// nearly its full width.
constexpr float kBodyShare = 1.f / 3;
constexpr uint8_t kOpaqueAlpha = 128;

struct Span {
  int first = -1, last = -1;  ///< inclusive pixel indices; -1 when empty
  bool empty() const { return first < 0; }
};

Span FigureRows(const Mask& m) {
  Span s;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y)) {
        if (s.first < 0) s.first = y;
        s.last = y;
        break;
      }
  return s;
}

Span BodyColumns(const Mask& m, const Span& rows) {
  Span s;
  const float need = kBodyShare * static_cast<float>(rows.last - rows.first + 1);
  for (int x = 0; x < m.width; ++x) {
    int n = 0;
    for (int y = rows.first; y <= rows.last; ++y) n += m.At(x, y);
    if (static_cast<float>(n) >= need) {
      if (s.first < 0) s.first = x;
      s.last = x;
    }
  }
  return s;
}

Span BodyRows(const Mask& m, const Span& columns) {
  Span s;
  const float need = kBodyShare * static_cast<float>(columns.last - columns.first + 1);
  for (int y = 0; y < m.height; ++y) {
    int n = 0;
    for (int x = columns.first; x <= columns.last; ++x) n += m.At(x, y);
    if (static_cast<float>(n) >= need) {
      if (s.first < 0) s.first = y;
      s.last = y;
    }
  }
  return s;
}

}  // namespace

bool LoadMask(const std::string& svgPath, eng::Vec2 sizeUnits, Mask& out, std::string* error) {
  const int w = static_cast<int>(std::lround(sizeUnits.x * kPixelsPerUnit));
  const int h = static_cast<int>(std::lround(sizeUnits.y * kPixelsPerUnit));
  const eng::sdl::ReadStream rw(SDL_RWFromFile(svgPath.c_str(), "rb"));
  const eng::sdl::Surface drawn(rw ? IMG_LoadSizedSVG_RW(rw.get(), w, h) : nullptr);
  const eng::sdl::Surface rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) {
    if (error) *error = svgPath + ": " + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.opaque.assign(static_cast<size_t>(out.width * out.height), 0);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.opaque[static_cast<size_t>(y * out.width + x)] = pixels[y * rgba->pitch + x * 4 + 3] >= kOpaqueAlpha;
  return true;
}

Box FitBody(const std::vector<Mask>& frames, Ground ground) {
  if (frames.empty()) return {};
  // The columns that are body in every frame, then the rows that are body
  // across those columns in every frame.
  Span columns{0, frames.front().width - 1};
  int feet = -1;
  for (const Mask& m : frames) {
    const Span rows = FigureRows(m);
    if (rows.empty()) continue;
    const Span body = BodyColumns(m, rows);
    if (body.empty()) continue;
    columns.first = std::max(columns.first, body.first);
    columns.last = std::min(columns.last, body.last);
    feet = std::max(feet, rows.last);
  }
  if (columns.first > columns.last) return {};
  Span rows{0, frames.front().height - 1};
  for (const Mask& m : frames) {
    const Span body = BodyRows(m, columns);
    if (body.empty()) continue;
    rows.first = std::max(rows.first, body.first);
    rows.last = std::min(rows.last, body.last);
  }
  if (ground == Ground::Feet && feet >= 0) rows.last = feet;
  if (rows.first > rows.last) return {};

  // Pixel edges, then units from the picture's centre (y up); the half width
  // is the nearer side, so the box fits mirrored too.
  const float ppu = kPixelsPerUnit;
  const float cx = static_cast<float>(frames.front().width) / 2, cy = static_cast<float>(frames.front().height) / 2;
  const float half = std::min(cx - static_cast<float>(columns.first), static_cast<float>(columns.last + 1) - cx);
  const float top = (cy - static_cast<float>(rows.first)) / ppu;
  const float bottom = (cy - static_cast<float>(rows.last + 1)) / ppu;
  Box b;
  b.size = {std::max(0.f, 2 * half / ppu), top - bottom};
  b.offset = {0, (top + bottom) / 2};
  return b;
}

Reach OpaqueReach(const Mask& m) {
  int first = -1, last = -1;
  for (int x = 0; x < m.width; ++x)
    for (int y = 0; y < m.height; ++y)
      if (m.At(x, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  if (first < 0) return {};
  const float cx = static_cast<float>(m.width) / 2;
  return {(static_cast<float>(first) - cx) / kPixelsPerUnit, (static_cast<float>(last + 1) - cx) / kPixelsPerUnit};
}

}  // namespace collider_fit
