// SpriteCache: pictures (SVG or PNG under the data folder) as textures, made
// off the render thread and kept on a memory budget.
//
// Sizes. A picture's own size is read from its SVG root element (or a PNG's
// header), never from a raster. An SVG is rasterised at the pixel size it is
// drawn at, rounded up per axis to a half-octave bucket (Get), or at exactly
// the size asked (GetSized: blitting needs no scaling, which is what costs
// most on the software renderer), or in tiles of a raster larger than the
// screen, only those in view (GetTiles: backdrops, an iris over the screen).
//
// Threads. Rasters are made by the RasterWorker pool and kept on disk
// (RasterDiskCache) across runs. Pictures a level can show are prepared
// ahead (Prepare) and stay until their group is released. When a raster is
// not ready as it is drawn, the cache either waits for it (offscreen runs and
// a window's first frame, so those frames are whole and repeatable) or asks
// for it and hands out a stand-in: another ready raster of the picture, drawn
// scaled, or nothing that frame. It never rasterises on the render thread
// then.
//
// Memory. Textures are counted in bytes; past the budget the rasters drawn
// longest ago are freed, except prepared ones still held by their group.
// A raster prepared for later (kept on disk) and read back when drawn is
// freed again once it has not been drawn for two seconds.
// Opaque pictures become textures in the screen's pixel format, drawn without
// blending. A missing or broken picture logs one error naming the file and is
// drawn as a magenta placeholder.
//
// Texture lifetime. Every texture the cache hands out (Get, GetSized, the
// cells and pieces of GetTiles, the placeholder) is owned by the cache: a
// caller never destroys one, nor changes its blend or colour settings beyond
// one draw. A texture stays valid for the frame it was handed out in and the
// next: the cache frees a raster only in BeginFrame (over the budget) or in
// Release, and in both only one not drawn in the current frame or the one
// before; the placeholder lives as long as the cache. So a caller may keep a
// texture to draw within the frame, never across frames: ask again each
// frame (the look-up is a hash find), and keep the path and size instead.
// All of this holds on the render thread; the workers make surfaces, never
// textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_use.h"
#include "engine/render/raster_job.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class RasterWorker;
class RasterDiskCache;

class SpriteCache {
 public:
  struct Options {
    std::string diskFolder;                ///< "" keeps no rasters on disk
    uint64_t diskLimitBytes = 256ull << 20;  ///< the most the disk cache holds
    uint64_t memoryBudgetBytes = 64ull << 20;  ///< textures kept past their use
    unsigned workerThreads = 0;            ///< 0: one fewer than the cores (1 to 8)
  };

  /// `renderer` may be null (null renderer): then only the sizes work.
  SpriteCache(std::string dataDir, SDL_Renderer* renderer, Options options);
  SpriteCache(std::string dataDir, SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // --- drawing ---------------------------------------------------------------
  /// A texture to draw `path` at about `pixelSize` (width, height in pixels):
  /// its bucket's raster, a stand-in, or null when none is ready (or the path
  /// is empty, or there is no renderer). The placeholder for a broken picture.
  SDL_Texture* Get(const std::string& path, Vec2 pixelSize);
  /// A texture of exactly `width` x `height` pixels. A new size is made at
  /// once when the picture has no raster yet (or was prepared at it), else
  /// once it has been asked for in kSettleFrames frames in a row; until then
  /// (during a zoom, say) another raster of the picture stands in.
  SDL_Texture* GetSized(const std::string& path, int width, int height);

  /// A raster cut into cells, each its own texture: wholly clear cells are
  /// left out and opaque ones are drawn without blending, so a picture with
  /// large clear and solid parts blends only along its edges. A raster
  /// without a clear pixel is one cell.
  struct Cells {
    int width = 0, height = 0;          ///< pixels of the whole raster
    int cellWidth = 0, cellHeight = 0;  ///< pixels of a cell (less at the right and bottom edges)
    int columns = 0, rows = 0;
    std::vector<sdl::Texture> textures;  ///< row by row; null for a clear cell
    bool opaque = false;                 ///< no clear pixel anywhere
  };
  static constexpr int kCellWidth = eng::kCellWidth, kCellHeight = eng::kCellHeight;

  /// Tiles are squares of this many pixels of a raster (less at its edges).
  static constexpr int kTileSide = 128;
  /// One piece to draw of a tiled picture.
  struct TileDraw {
    /// The part of the whole `width` x `height` raster this piece covers, in
    /// its pixels; map it to the screen as the whole raster is mapped.
    PixelRect area;
    SDL_Texture* texture = nullptr;  ///< drawn over `area` with `uv`; null when `cells` is set
    UvRegion uv;
    const Cells* cells = nullptr;    ///< the piece's cells, spread over `area`
  };
  /// The pieces that draw the part `visible` (raster pixels) of `path`
  /// rasterised at `width` x `height`, split into tiles: ready tiles of that
  /// size; while it settles, tiles of the size drawn before, scaled; where
  /// none is ready, part of a small whole raster (the preview), or nothing.
  /// With `ahead`, tiles just outside `visible` are made ahead (for a view
  /// that scrolls over the picture). `cells` cuts each tile.
  void GetTiles(const std::string& path, int width, int height, const PixelRect& visible, bool cells, bool ahead,
                std::vector<TileDraw>& out);

  // --- ahead of drawing --------------------------------------------------------
  using PictureUse = eng::PictureUse;
  /// Starts making, on the workers, every raster in `uses` not made yet. They
  /// are kept (not evicted) until `group` is released.
  void Prepare(const std::vector<PictureUse>& uses, const std::string& group);
  /// Lets the rasters of `group` go: freed now when nothing else holds them
  /// and they were not drawn in this frame or the last.
  void Release(const std::string& group);
  /// Starts making `uses` on the workers (an animation's next frames); they
  /// are kept like any drawn raster, not held.
  void Prefetch(const std::vector<PictureUse>& uses);
  /// Rasters asked for and not yet taken in.
  size_t pendingRasters() const;
  /// Waits for every raster asked for and takes them in (tests and tools).
  void FinishPending();

  // --- frames and settings -------------------------------------------------------
  /// Counts frames, takes in the rasters the workers have finished (within a
  /// few milliseconds, unless waiting) and keeps the memory budget. The
  /// render system calls it once per frame.
  void BeginFrame();
  /// Whether a raster not ready as it is drawn is waited for (true) or asked
  /// for and stood in for (false).
  /// Frames that do not wait also let the workers run behind them.
  void SetWaitForRasters(bool wait);
  /// A frame that waits is drawn twice when it lacks pictures: first only to
  /// gather what it asks for (all handed to the workers at once), then, once
  /// FinishGathering has them made side by side, again to be shown. Both do
  /// nothing unless frames wait; FinishGathering is true when the frame must
  /// be drawn again.
  void BeginGathering();
  bool FinishGathering();
  bool waitsForRasters() const { return wait_; }
  /// The pixel format opaque pictures are converted to (the screen's).
  void SetOpaqueFormat(uint32_t sdlPixelFormat) { opaqueFormat_ = sdlPixelFormat; }
  /// The renderer's own texture format with alpha, rasters with clear
  /// pixels are converted to on the workers (0: none).
  void SetAlphaFormat(uint32_t sdlPixelFormat) { alphaFormat_ = sdlPixelFormat; }
  void SetMemoryBudget(uint64_t bytes) { budget_ = bytes; }
  uint64_t memoryBudget() const { return budget_; }

  // --- sizes ---------------------------------------------------------------------
  /// The picture's own size in pixels (an SVG's width and height as its root
  /// element gives them), or {0, 0} when it cannot be loaded. Works without a
  /// renderer and rasterises nothing.
  Vec2 NaturalSize(const std::string& path);
  /// The size of the raster Get makes for `pixelSize`: per axis, the
  /// picture's own size times its bucket scale ({0, 0} when broken).
  Vec2 BucketRasterSize(const std::string& path, Vec2 pixelSize);
  /// True once loading `path` failed.
  bool IsBroken(const std::string& path);
  SDL_Texture* placeholder() const { return placeholder_.get(); }
  /// How a texture this cache made may be drawn (its SDL user data).
  struct TextureLook {
    bool opaque = false;   ///< no transparent pixel: may be drawn without blending
    bool uniform = false;  ///< one colour all over, kept as one pixel: drawn as a fill of `rgba`
    uint8_t rgba[4] = {0, 0, 0, 0};
    /// A rectangle without a transparent pixel (x, y, w, h in texels) in a
    /// translucent picture, copied without blending; w 0 when none.
    int solid[4] = {0, 0, 0, 0};
  };
  /// The look of a texture this cache made; null for any other texture.
  static const TextureLook* LookOf(SDL_Texture* texture);
  /// True for a texture this cache made from a picture without any
  /// transparent pixel: it may be drawn without blending.
  static bool IsOpaque(SDL_Texture* texture);
  /// The bucketed raster scale for a wanted scale: 2^(k/2), the smallest at
  /// or above `scale`. Exposed for tests.
  static float BucketScale(float scale, int* bucketIndex = nullptr);
  /// Frames in a row a size must be asked for before GetSized rasterises it:
  /// long enough that a zoom does not rasterise at every step, 0.1 s at 60 Hz.
  static constexpr uint64_t kSettleFrames = 6;

  // --- accounting ------------------------------------------------------------------
  struct Stats {
    uint64_t rasterised = 0;      ///< SVG rasterisations, on any thread
    uint64_t rasterisedHere = 0;  ///< of those, made on the render thread
    uint64_t readFromDisk = 0;    ///< rasters read from the disk cache
    uint64_t waited = 0;          ///< draws that waited for a worker's raster
    uint64_t drawnStandIn = 0;    ///< draws given another raster than the one asked for
    uint64_t drawnMissing = 0;    ///< draws with nothing ready (nothing drawn)
    uint64_t evicted = 0;         ///< rasters freed for the memory budget or a release
    uint64_t bytes = 0, peakBytes = 0;  ///< texture memory now and at most
  };
  Stats stats() const;
  /// The raster last drawn with nothing ready ("" when none was), to say which.
  const std::string& lastMissing() const { return lastMissing_; }
  /// Textures alive (the placeholder not counted).
  size_t textureCount() const;
  /// Rasterisations and image loads made so far: the costly part.
  uint64_t loadCount() const { return rasterised_ + imageLoads_; }
  RasterDiskCache* disk() { return disk_.get(); }

 private:
  struct Picture;
  struct Raster;

  Picture& Probe(const std::string& path);
  void MarkBroken(Picture& pic, const std::string& path, const std::string& why);
  Raster& Entry(Picture& pic, int width, int height, int tileX, int tileY, bool cells);
  Raster& BucketRaster(Picture& pic, Vec2 pixelSize);
  Raster& PreviewRaster(Picture& pic);
  Raster& TileAt(Picture& pic, int width, int height, int tx, int ty, bool cells);
  RasterJob JobFor(const Raster& r) const;
  /// Hands `r` to the workers: to draw (`now` before what is made ahead),
  /// or with `storeOnly` to have it on disk.
  void Request(Raster& r, bool now, bool storeOnly = false);
  bool Ensure(Raster& r);
  void Store(RasterResult& result);
  sdl::Texture MakeTexture(SDL_Surface* surface, bool opaque, bool uniform, const int (&solid)[4]);
  void DestroyTexture(sdl::Texture& texture);
  void FreeTextures(Raster& r);
  void Forget(Raster& r);
  SDL_Texture* StandIn(Picture& pic, const Raster& wanted);
  /// Asks for a raster a frame draws without it (and notes it while gathering).
  void Want(Raster& r);
  /// What stands in for a raster not ready; counted unless gathering.
  SDL_Texture* Missing(Picture& pic, const Raster& r);
  bool HasReadyWhole(const Picture& pic) const;
  void Use(Raster& r);
  void Pin(Raster& r, const std::string& group);
  void Ask(const std::vector<PictureUse>& uses, const std::string* group);
  void KeepBudget();
  void ForgetUnused();
  void CollectTiles(Picture& pic, int width, int height, const PixelRect& visible, bool cells, bool make,
                    std::vector<TileDraw>& out);
  std::string Resolve(const std::string& path) const;

  std::string dataDir_;
  SDL_Renderer* renderer_;
  sdl::Texture placeholder_;
  std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;
  std::unordered_map<std::string, std::unique_ptr<Raster>> rasters_;  // by id
  std::unordered_map<SDL_Texture*, std::unique_ptr<TextureLook>> looks_;  // of uniform textures
  std::unique_ptr<RasterDiskCache> disk_;
  std::unique_ptr<RasterWorker> worker_;  // started with the first raster asked for
  unsigned workerThreads_ = 0;
  bool wait_ = true;
  bool gathering_ = false;
  std::vector<std::string> gathered_;  // rasters the frame being gathered asks for
  uint32_t opaqueFormat_;
  uint32_t alphaFormat_ = 0;
  uint64_t budget_;
  uint64_t frame_ = 1;
  uint64_t bytes_ = 0, peakBytes_ = 0;
  uint64_t rasterised_ = 0, rasterisedHere_ = 0, readFromDisk_ = 0, imageLoads_ = 0;
  uint64_t waited_ = 0, standIns_ = 0, missing_ = 0, evicted_ = 0;
  bool warnedPinnedOverBudget_ = false;
  std::string lastMissing_;
};

}  // namespace eng
