// SpriteCache: rasters made ahead of drawing, held by a named group until it
// is released (see Prepare in the header), and prefetching.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/raster_disk_cache.h"
#include "engine/render/raster_worker.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_cache_entries.h"

namespace eng {

// A group is recorded once per raster, so the single erase in Release drops its hold completely,
// however often it was asked for.
void SpriteCache::Pin(Raster& r, const std::string& group) {
  if (std::find(r.groups.begin(), r.groups.end(), group) == r.groups.end()) r.groups.push_back(group);
}

void SpriteCache::Prepare(const std::vector<PictureUse>& uses, const std::string& group) { Ask(uses, &group); }

void SpriteCache::Prefetch(const std::vector<PictureUse>& uses) { Ask(uses, nullptr); }

// Shared body of Prepare and Prefetch: a null group means the rasters are requested but not
// pinned. Empty paths and broken pictures are skipped.
void SpriteCache::Ask(const std::vector<PictureUse>& uses, const std::string* group) {
  if (!renderer_) return;
  auto hold = [&](Raster& r) {
    if (group) Pin(r, *group);
  };
  for (const PictureUse& use : uses) {
    if (use.path.empty()) continue;
    Picture& pic = Probe(use.path);
    if (pic.broken) continue;
    const int w = std::max(1, static_cast<int>(std::lround(use.pixels.x)));
    const int h = std::max(1, static_cast<int>(std::lround(use.pixels.y)));
    if (use.fit == PictureUse::Fit::Tiles && pic.svg) {
      const PixelRect part = use.part.w > 0 && use.part.h > 0
                                 ? use.part
                                 : PixelRect{0, 0, static_cast<float>(w), static_cast<float>(h)};
      // First and last tile touched, clamped to the raster. With tiles of side S, a part from 0.5S
      // to 2S gives floor(0.5) = 0 and ceil(2) - 1 = 1, so the tile that only begins at the far
      // edge is not asked for.
      const int x0 = std::max(0, static_cast<int>(std::floor(part.x / kTileSide)));
      const int y0 = std::max(0, static_cast<int>(std::floor(part.y / kTileSide)));
      const int x1 = std::min((w - 1) / kTileSide, static_cast<int>(std::ceil((part.x + part.w) / kTileSide)) - 1);
      const int y1 = std::min((h - 1) / kTileSide, static_cast<int>(std::ceil((part.y + part.h) / kTileSide)) - 1);
      for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) {
          Raster& tile = TileAt(pic, w, h, tx, ty, use.cells);
          hold(tile);
          Request(tile, false);
        }
      // CollectTiles draws this preview for a tile that is not ready, so it is held as long as the
      // tiles are.
      Raster& preview = PreviewRaster(pic);
      hold(preview);
      Request(preview, false);
      continue;
    }
    const bool exact = use.fit != PictureUse::Fit::Bucket && pic.svg;
    Raster& r = exact ? Entry(pic, w, h, -1, -1, false) : BucketRaster(pic, use.pixels);
    hold(r);
    if (use.inMemory || !pic.svg || !disk_->enabled()) {
      Request(r, false);
      continue;
    }
    // Kept on disk; a quarter of it (a sixteenth of the memory) stands in
    // while it is read back.
    Request(r, false, true);
    // Sized from the raster chosen above, not from the request: 800x400 asks for a bucket at
    // 200x100.
    Raster& standIn = BucketRaster(pic, Vec2{static_cast<float>(r.width), static_cast<float>(r.height)} * 0.25f);
    hold(standIn);
    Request(standIn, false);
  }
}

void SpriteCache::Release(const std::string& group) {
  std::vector<Raster*> freed;
  for (auto& [id, r] : rasters_) {
    auto it = std::find(r->groups.begin(), r->groups.end(), group);
    if (it == r->groups.end()) continue;
    r->groups.erase(it);
    // Only ready rasters that no other group holds and that were not used lately go: in frame 10,
    // one last used in frame 9 stays and one from frame 8 is freed. They are forgotten after the
    // loop, so the map is not changed while it is walked.
    if (r->groups.empty() && r->ready && r->lastFrame + 1 < frame_) freed.push_back(r.get());
  }
  evicted_ += freed.size();
  for (Raster* r : freed) Forget(*r);
}

size_t SpriteCache::pendingRasters() const { return worker_ ? worker_->pending() : 0; }

// Blocks until no job is pending, sleeping only when no finished result is there to store.
void SpriteCache::FinishPending() {
  if (!worker_) return;
  // Taken in as they finish: the workers hold back while too much waits.
  while (worker_->pending() > 0) {
    RasterResult result;
    if (worker_->TakeFinished(result)) Store(result);
    else worker_->WaitForFinished();
  }
}

}  // namespace eng
