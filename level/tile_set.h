// TileSet: a world's terrain tiles (data/tilesets/<world>.json): for each
// tile code its picture and collider kind (solid, one-way or none), plus the
// world's background pictures and colour. Sets are read once per process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/constant.h"

enum class TileCollider { None, Solid, OneWay };

struct TileDef {
  bool known = false;  ///< the code is in the set
  std::string picture;  ///< "" draws nothing
  TileCollider collider = TileCollider::None;
};

struct TileSet {
  std::string world;
  float tileSize = 1;  ///< world units per cell
  std::vector<TileDef> tiles;  ///< by code; codes past the end are unknown
  std::vector<std::string> background;  ///< far to near
  eng::Color backgroundColor{0.56f, 0.86f, 1, 1};

  const TileDef* Find(int code) const {
    return code >= 0 && static_cast<size_t>(code) < tiles.size() && tiles[code].known ? &tiles[code] : nullptr;
  }
};

/// The tile set file of a world, relative to the data folder ("tilesets/grass.json").
std::string TileSetPathFor(Constant::World world);

/// Reads (once, then from the cache) the tile set at `dataDir`/`path`. Throws
/// std::runtime_error naming the file and the problem.
std::shared_ptr<const TileSet> LoadTileSet(const std::string& dataDir, const std::string& path);
/// Empties the cache, so the next LoadTileSet reads the files again (a new
/// data folder, or a fuzz target feeding one file new bytes).
void ForgetTileSets();
