// SpriteCache: pictures (SVG or PNG under the data folder) as textures.
// An SVG is rasterised at the pixel size it is drawn at on this screen,
// rounded up to a half-octave bucket, so a zoom re-rasterises only when it
// crosses a bucket and never every frame; a few buckets per picture are kept.
// A PNG is loaded once at its own size. A missing or broken picture logs one
// error naming the file and is drawn as a magenta placeholder.
// Pictures drawn at a steady size (backdrops, terrain, screen pictures) can
// ask for an exact raster instead: blitting it needs no scaling, which is what costs
// most on the software renderer. Pictures with no transparent pixel become
// opaque textures in the screen's pixel format, drawn without blending.
// Pictures wanted soon (an animation's next frames) can be rasterised ahead
// on a worker thread (RasterWorker).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class RasterWorker;

class SpriteCache {
 public:
  /// `renderer` may be null (null renderer): then only NaturalSize works.
  SpriteCache(std::string dataDir, SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// A texture to draw `path` at about `pixelSize` (width, height in pixels).
  /// The placeholder when the picture cannot be loaded; null for an empty
  /// path or without a renderer.
  SDL_Texture* Get(const std::string& path, Vec2 pixelSize);
  /// A texture of exactly `width` x `height` pixels: made at once for an SVG
  /// with no raster yet, else once the size has been asked for in
  /// kSettleFrames frames in a row; until then (during a zoom, say) the last
  /// exact raster of another size stands in, or Get's. PNGs get what Get gives.
  SDL_Texture* GetSized(const std::string& path, int width, int height);
  /// An exact raster cut into cells, each its own texture: wholly clear
  /// cells are left out and opaque ones are drawn without blending, so a
  /// picture with large clear and solid parts blends only along its edges.
  /// A picture without a clear pixel is one cell.
  struct Cells {
    int width = 0, height = 0;          ///< pixels of the whole raster
    int cellWidth = 0, cellHeight = 0;  ///< pixels of a cell (less at the right and bottom edges)
    int columns = 0, rows = 0;
    std::vector<SDL_Texture*> textures;  ///< row by row; null for a clear cell
    bool opaque = false;                 ///< no clear pixel anywhere
  };
  /// Cell size in pixels: wide rows keep the blits few, short ones follow an
  /// outline closely.
  static constexpr int kCellWidth = 128, kCellHeight = 32;
  /// GetSized's raster as cells, made at the same moments. Null until then
  /// (draw GetSized's stand-in meanwhile), for PNGs and broken pictures.
  const Cells* GetSizedCells(const std::string& path, int width, int height);
  /// Starts rasterising `path` for drawing at about `pixelSize` on a worker
  /// thread, so a Get for that size a few frames later finds it ready (an
  /// animation's next frames). Nothing for PNGs and rasters already made.
  void Prefetch(const std::string& path, Vec2 pixelSize);
  /// Counts frames for GetSized and takes in the rasters the worker has
  /// finished; the render system calls it once per frame.
  void BeginFrame();
  /// The pixel format opaque pictures are converted to (the screen's).
  void SetOpaqueFormat(uint32_t sdlPixelFormat) { opaqueFormat_ = sdlPixelFormat; }
  /// True for a texture this cache made from a picture without any
  /// transparent pixel: it may be drawn without blending.
  static bool IsOpaque(SDL_Texture* texture);
  /// The picture's own size in pixels (an SVG's width and height), or {0, 0}
  /// when it cannot be loaded. Works without a renderer.
  Vec2 NaturalSize(const std::string& path);
  /// True once loading `path` failed.
  bool IsBroken(const std::string& path);
  SDL_Texture* placeholder() const { return placeholder_; }

  /// Textures alive (the placeholder not counted).
  size_t textureCount() const;
  /// Rasterisations and image loads made so far: the costly part.
  uint64_t loadCount() const { return loads_; }

  /// The bucketed raster scale for a wanted scale: 2^(k/2), the smallest at
  /// or above `scale`. Exposed for tests.
  static float BucketScale(float scale, int* bucketIndex = nullptr);

  /// Frames in a row a size must be asked for before GetSized rasterises it:
  /// long enough that a zoom does not rasterise at every step, 0.1 s at 60 Hz.
  static constexpr uint64_t kSettleFrames = 6;

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    uint64_t lastUse = 0;
  };
  struct ExactRaster {
    int width = 0, height = 0;
    SDL_Texture* texture = nullptr;  // null until the size has settled
    std::unique_ptr<Cells> cells;    // the same raster cut up, when asked for
    uint64_t streakStart = 0, lastFrame = 0;
  };
  struct Picture {
    bool probed = false;   // natural size known (or failed)
    bool broken = false;
    bool svg = false;
    Vec2 natural{};
    std::vector<char> bytes;      // SVG source, kept to re-rasterise
    std::map<int, Raster> rasters;  // by bucket index; PNG uses bucket 0
    std::vector<ExactRaster> exact;  // sizes asked for by GetSized, most recent last
  };

  Picture& Probe(const std::string& path);
  void MarkBroken(Picture& pic, const std::string& path, const std::string& why);
  SDL_Texture* Rasterise(Picture& pic, const std::string& path, int bucket, float scale);
  void RasterSize(const Picture& pic, float scale, int* width, int* height) const;
  SDL_Texture* Store(Picture& pic, const std::string& path, int bucket, SDL_Surface* raster);
  SDL_Surface* RasteriseExact(Picture& pic, const std::string& path, int width, int height);
  bool Exactable(const Picture& pic, int width, int height) const;
  ExactRaster& Track(Picture& pic, int width, int height);
  bool MakeNow(const Picture& pic, const ExactRaster& size) const;
  std::unique_ptr<Cells> MakeCells(SDL_Surface* raster);
  static void Free(ExactRaster& size);
  SDL_Texture* MakeTexture(SDL_Surface* surface);
  void EvictOldest(Picture& pic);
  std::string Resolve(const std::string& path) const;

  std::string dataDir_;
  SDL_Renderer* renderer_;
  SDL_Texture* placeholder_ = nullptr;
  std::unordered_map<std::string, Picture> pictures_;
  uint64_t useClock_ = 0;
  uint64_t loads_ = 0;
  uint64_t frame_ = 1;
  std::unique_ptr<RasterWorker> worker_;  // started by the first Prefetch
  uint32_t opaqueFormat_;
};

}  // namespace eng
