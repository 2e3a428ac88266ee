// SpriteCache: pictures drawn in tiles (see GetTiles in the header). A tile
// is a square of kTileSide pixels of the raster at the size drawn; only the
// tiles in view are made, and those just beyond it ahead. A small whole
// raster of the picture, the preview, stands in for a tile not ready yet.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_cache_entries.h"

namespace eng {
namespace {

/// The preview's longest side at most, pixels: enough to stand in for a
/// frame or two, cheap enough to make for every tiled picture.
constexpr float kPreviewSide = 256;

struct TileSpan {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // tile indices, inclusive; empty when x1 < x0
};

TileSpan TilesOver(const PixelRect& part, int width, int height) {
  TileSpan s;
  const float left = std::max(0.f, part.x), top = std::max(0.f, part.y);
  const float right = std::min(static_cast<float>(width), part.x + part.w);
  const float bottom = std::min(static_cast<float>(height), part.y + part.h);
  if (right <= left || bottom <= top) return s;
  const float side = static_cast<float>(SpriteCache::kTileSide);
  s.x0 = static_cast<int>(std::floor(left / side));
  s.y0 = static_cast<int>(std::floor(top / side));
  s.x1 = static_cast<int>(std::ceil(right / side)) - 1;
  s.y1 = static_cast<int>(std::ceil(bottom / side)) - 1;
  return s;
}

PixelRect TileArea(int width, int height, int tx, int ty) {
  const int x = tx * SpriteCache::kTileSide, y = ty * SpriteCache::kTileSide;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::min(SpriteCache::kTileSide, width - x)),
          static_cast<float>(std::min(SpriteCache::kTileSide, height - y))};
}

}  // namespace

SpriteCache::Raster& SpriteCache::TileAt(Picture& pic, int width, int height, int tx, int ty, bool cells) {
  return Entry(pic, width, height, tx, ty, cells);
}

SpriteCache::Raster& SpriteCache::PreviewRaster(Picture& pic) {
  // The largest bucket within the side: buckets round up, so one down.
  const float k = std::min(1.f, kPreviewSide / std::max(pic.natural.x, pic.natural.y));
  const float bucket = BucketScale(k);
  return BucketRaster(pic, pic.natural * (bucket > k * 1.0001f ? bucket * 0.7071f : bucket) * 0.999f);
}

void SpriteCache::CollectTiles(Picture& pic, int width, int height, const PixelRect& visible, bool cells, bool make,
                               std::vector<TileDraw>& out) {
  const TileSpan span = TilesOver(visible, width, height);
  bool whole = true;
  for (int ty = span.y0; ty <= span.y1; ++ty)
    for (int tx = span.x0; tx <= span.x1; ++tx) {
      Raster& tile = TileAt(pic, width, height, tx, ty, cells);
      Use(tile);
      if (!tile.ready && make) {
        if (wait_ && !gathering_) Ensure(tile);
        else Want(tile);
      }
      const PixelRect area = TileArea(width, height, tx, ty);
      if (tile.ready) {
        out.push_back({area, tile.texture.get(), {}, tile.cellTextures.get()});
        continue;
      }
      whole = false;
      Raster& preview = PreviewRaster(pic);
      Use(preview);
      if (!preview.ready) Request(preview, true);
      if (!preview.ready || !preview.texture) {
        if (!gathering_) {
          ++missing_;
          lastMissing_ = tile.id;
        }
        continue;
      }
      if (!gathering_) ++standIns_;
      const float w = static_cast<float>(width), h = static_cast<float>(height);
      out.push_back({area, preview.texture.get(), {area.x / w, area.y / h, (area.x + area.w) / w, (area.y + area.h) / h}, nullptr});
    }
  if (whole && make) {
    pic.wholeTilesWidth = width;
    pic.wholeTilesHeight = height;
  }
}

void SpriteCache::GetTiles(const std::string& path, int width, int height, const PixelRect& visible, bool cells,
                           bool ahead, std::vector<TileDraw>& out) {
  out.clear();
  if (path.empty() || !renderer_ || width <= 0 || height <= 0) return;
  Picture& pic = Probe(path);
  const PixelRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (pic.broken || !pic.svg) {
    SDL_Texture* tex = pic.broken ? placeholder_.get() : Get(path, {all.w, all.h});
    if (tex) out.push_back({all, tex, {}, nullptr});
    return;
  }
  Picture::TiledSize& size = pic.TileSize(width, height);
  if (size.lastFrame != frame_) {
    if (size.lastFrame + 1 != frame_) size.streakStart = frame_;
    size.lastFrame = frame_;
  }
  const int standInW = pic.wholeTilesWidth, standInH = pic.wholeTilesHeight;
  const bool otherSize = standInW > 0 && (standInW != width || standInH != height);
  // As with exact sizes: while the size keeps changing (a zoom) the tiles of
  // the size drawn before stand in, scaled; none are made meanwhile.
  if (!otherSize || size.readyTiles > 0 || frame_ - size.streakStart >= kSettleFrames) {
    CollectTiles(pic, width, height, visible, cells, true, out);
    if (!ahead) return;
    // The ring just outside the view, so scrolling finds its tiles made.
    const float margin = static_cast<float>(kTileSide) / 2;
    const TileSpan ahead = TilesOver({visible.x - margin, visible.y - margin, visible.w + 2 * margin,
                                      visible.h + 2 * margin}, width, height);
    // Marked as used, so the memory budget keeps what is about to show.
    for (int ty = ahead.y0; ty <= ahead.y1; ++ty)
      for (int tx = ahead.x0; tx <= ahead.x1; ++tx) {
        Raster& tile = TileAt(pic, width, height, tx, ty, cells);
        Use(tile);
        Request(tile, false);
      }
    return;
  }
  const float kx = static_cast<float>(standInW) / static_cast<float>(width);
  const float ky = static_cast<float>(standInH) / static_cast<float>(height);
  const size_t first = out.size();
  // Waiting (offscreen) a frame stays whole and repeatable: stand-in tiles
  // newly in view are made too.
  CollectTiles(pic, standInW, standInH, {visible.x * kx, visible.y * ky, visible.w * kx, visible.h * ky}, cells, wait_,
               out);
  for (size_t i = first; i < out.size(); ++i) {
    PixelRect& a = out[i].area;
    a = {a.x / kx, a.y / ky, a.w / kx, a.h / ky};
  }
}

}  // namespace eng
