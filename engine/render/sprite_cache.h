// SpriteCache: pictures (SVG or PNG under the data folder) as textures.
// An SVG is rasterised at the pixel size it is drawn at on this screen,
// rounded up to a half-octave bucket, so a zoom re-rasterises only when it
// crosses a bucket and never every frame; a few buckets per picture are kept.
// A PNG is loaded once at its own size. A missing or broken picture logs one
// error naming the file and is drawn as a magenta placeholder.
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

namespace eng {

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

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    uint64_t lastUse = 0;
  };
  struct Picture {
    bool probed = false;   // natural size known (or failed)
    bool broken = false;
    bool svg = false;
    Vec2 natural{};
    std::vector<char> bytes;      // SVG source, kept to re-rasterise
    std::map<int, Raster> rasters;  // by bucket index; PNG uses bucket 0
  };

  Picture& Probe(const std::string& path);
  void MarkBroken(Picture& pic, const std::string& path, const std::string& why);
  SDL_Texture* Rasterise(Picture& pic, const std::string& path, int bucket, float scale);
  void EvictOldest(Picture& pic);
  std::string Resolve(const std::string& path) const;

  std::string dataDir_;
  SDL_Renderer* renderer_;
  SDL_Texture* placeholder_ = nullptr;
  std::unordered_map<std::string, Picture> pictures_;
  uint64_t useClock_ = 0;
  uint64_t loads_ = 0;
};

}  // namespace eng
