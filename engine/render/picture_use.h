// PictureUse: one raster a drawable will ask the sprite cache for, so that
// the pictures a scene can show are made before they show (SpriteCache::
// Prepare). Drawables list their own uses; PictureAlternates lets a
// behaviour that swaps pictures at run time list the pictures it swaps in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace eng {

class Behaviour;

struct PictureUse {
  enum class Fit {
    Bucket,  ///< as SpriteCache::Get makes it for about `pixels`
    Exact,   ///< as SpriteCache::GetSized makes it, `pixels` rounded
    Tiles,   ///< as SpriteCache::GetTiles makes it at `pixels`
  };
  std::string path;
  Vec2 pixels;            ///< see Fit
  Fit fit = Fit::Bucket;
  bool cells = false;     ///< Tiles: cut into cells
  PixelRect part;         ///< Tiles: the part to have ready, raster pixels; empty: all of it
  /// False for what may be shown later rather than soon (a dialog): made and
  /// kept on disk only, with a raster of a quarter of its size in memory to
  /// stand in for the frame or two it takes to read back.
  bool inMemory = true;
};
using PictureUses = std::vector<PictureUse>;

/// A behaviour that puts pictures other than its template's on a sprite
/// renderer or UI image at run time (a star filled in, a toggle's other look).
class PictureAlternates {
 public:
  virtual ~PictureAlternates() = default;
  /// Pairs of the behaviour that draws it (a SpriteRenderer or a UiImage)
  /// and a picture it may be given.
  virtual void AlternatePictures(std::vector<std::pair<const Behaviour*, std::string>>& out) const = 0;
};

}  // namespace eng
