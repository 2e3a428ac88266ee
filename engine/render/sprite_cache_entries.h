// The sprite cache's own records: a picture (its source and size) and a
// raster entry (one size, or one tile of a size, of a picture; made or asked
// for). Internal to the render module, shared by the sprite cache's files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/sprite_cache.h"

namespace eng {

struct SpriteCache::Picture {
  std::string path, file;  ///< as asked for, and the file it names
  bool svg = false, broken = false;
  Vec2 natural{};          ///< pixels of its raster at scale 1
  std::shared_ptr<const SvgSource> source;  ///< null for other images and broken pictures
  std::vector<Raster*> rasters;  ///< every entry of this picture
  std::unordered_map<uint64_t, Raster*> byKey;  ///< the same, by Key
  /// One number for a raster of the picture: its size, tile and cutting.
  static uint64_t Key(int w, int h, int tileX, int tileY, bool cells) {
    return uint64_t(uint32_t(w) & 0xFFFF) | uint64_t(uint32_t(h) & 0xFFFF) << 16 |
           uint64_t(uint32_t(tileX + 1) & 0x3FFF) << 32 | uint64_t(uint32_t(tileY + 1) & 0x3FFF) << 46 |
           uint64_t(cells) << 60;
  }

  /// One size a picture is drawn in tiles at: since when it is asked for,
  /// and how many of its tiles are ready.
  struct TiledSize {
    uint64_t streakStart = 0, lastFrame = 0;
    int readyTiles = 0;
  };
  std::map<std::pair<int, int>, TiledSize> tiledSizes;
  int wholeTilesWidth = 0, wholeTilesHeight = 0;  ///< the last size whose visible tiles were all drawn
  TiledSize& TileSize(int w, int h) { return tiledSizes[{w, h}]; }
};

struct SpriteCache::Raster {
  Picture* pic = nullptr;
  std::string id;
  int width = 0, height = 0;  ///< pixels of the whole raster (a tile's is less)
  int tileX = -1, tileY = -1; ///< which tile of it; -1: the whole raster
  bool cells = false;
  bool requested = false;     ///< a job for it is with the workers
  bool onDisk = false;        ///< made ahead and kept on disk only: read back when drawn
  bool ready = false, failed = false;
  sdl::Texture texture;
  std::unique_ptr<Cells> cellTextures;
  uint64_t bytes = 0;
  uint64_t lastFrame = 0;     ///< drawn (or asked for) last
  uint64_t lastDrawn = 0;     ///< drawn (or about to be) last; 0 never
  uint64_t streakStart = 0;   ///< asked for in every frame since
  std::vector<std::string> groups;  ///< preparations holding it

  /// Pixels of its own piece: the whole raster, or its tile of it.
  int pieceWidth() const { return tileX < 0 ? width : std::min(SpriteCache::kTileSide, width - tileX * SpriteCache::kTileSide); }
  int pieceHeight() const { return tileY < 0 ? height : std::min(SpriteCache::kTileSide, height - tileY * SpriteCache::kTileSide); }
};

inline std::string WholeId(const std::string& path, int w, int h) {
  return path + "#" + std::to_string(w) + "x" + std::to_string(h);
}

inline std::string TileId(const std::string& path, int w, int h, int tx, int ty, bool cells) {
  return WholeId(path, w, h) + "@" + std::to_string(tx) + "," + std::to_string(ty) + (cells ? "c" : "");
}

}  // namespace eng
