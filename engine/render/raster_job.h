// RasterJob: one raster to make off the render thread, and what comes back.
// A job makes a picture (or a part of it) at an exact pixel size: read from
// the disk cache when it is there, else rasterised from the SVG and stored
// there; then readied for texturing (opaque rasters converted to the screen's
// pixel format, and cut into cells when asked). Only textures are left to the
// render thread, since SDL renderers belong to one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/content_hash.h"
#include "engine/render/svg_root.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {

class RasterDiskCache;

/// Cell size in pixels: wide rows keep the blits few, short ones follow an
/// outline closely.
inline constexpr int kCellWidth = 128, kCellHeight = 32;

/// The bytes of one SVG file, read once and shared by every job made from it.
struct SvgSource {
  std::string text;
  SvgRoot root;
  ContentHash hash;
};

struct RasterJob {
  std::string id;   ///< the sprite cache's name for this raster
  std::shared_ptr<const SvgSource> svg;  ///< null: decode `imageFile` instead
  std::string imageFile;                 ///< a PNG, loaded at its own size
  PictureRegion region;  ///< the part of the picture, in its own pixels
  int width = 0, height = 0;  ///< pixels of the raster
  bool cells = false;         ///< cut into cells of kCellWidth x kCellHeight
  uint32_t opaqueFormat = 0;  ///< SDL pixel format opaque rasters are converted to
  uint32_t alphaFormat = 0;   ///< the renderer's own format for the others (0: left as made)
  /// Only make sure the disk cache has it (made and written when it has
  /// not); nothing comes back but `stored`.
  bool storeOnly = false;
};

/// A raster cut into cells: each its own surface, left out where wholly clear.
struct CellSurfaces {
  int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
  std::vector<sdl::Surface> surfaces;  ///< row by row; null for a clear cell
  std::vector<bool> opaque;            ///< per cell: no transparent pixel
  std::vector<bool> uniform;           ///< per cell: one colour, kept as one pixel
};

struct RasterResult {
  std::string id;
  sdl::Surface surface;  ///< the whole raster, when not cut into cells
  std::unique_ptr<CellSurfaces> cells;
  bool opaque = false;         ///< no transparent pixel anywhere
  /// One colour all over: `surface` is then that one pixel, drawn as a fill.
  bool uniform = false;
  /// A large rectangle of `surface` without a transparent pixel (x, y, w,
  /// h in its pixels; empty when there is none worth drawing apart).
  int solid[4] = {0, 0, 0, 0};
  bool rasterised = false;     ///< made from the SVG (not read from the disk cache)
  bool fromDisk = false;
  bool stored = false;         ///< a store-only job: the disk cache has it now
  std::string error;           ///< set when the picture could not be made (nothing else is)
  std::vector<std::string> notes;  ///< cache problems, for the render thread to log
};

/// The rasteriser's identity in cache keys: a new SDL_image (or a change of
/// how rasters are made here) makes every cached raster stale.
const std::string& RasteriserVersion();
/// The disk cache's key of a job.
std::string DiskKey(const RasterJob& job);

/// Makes the job's raster on the calling thread.
RasterResult RunRasterJob(const RasterJob& job, RasterDiskCache* disk);

/// True when no pixel lets anything behind it show through (32-bit pixels).
bool HasNoTransparentPixel(SDL_Surface* s);

}  // namespace eng
