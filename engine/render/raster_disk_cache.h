// RasterDiskCache: rasters kept on disk between runs (in the user's cache
// folder), so a second start reads pictures instead of rasterising them.
//
// One file per raster, named by a hash of its key; the key (the picture's
// content hash, the raster's size and part, the rasteriser's version) is also
// written inside, with a checksum of the pixels. A file that is short, has
// another key or fails its checksum is a damaged or foreign file: it is
// logged, removed and made again. The folder has a size limit: past it the
// files used longest ago go first. Every call is safe from any thread (the
// raster workers read and write here). Problems are handed back as text for
// the caller to log on its own thread; a folder that cannot be written is
// reported once and the game runs on without it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/sdl/sdl_handles.h"

namespace eng {

class RasterDiskCache {
 public:
  /// `folder` "" keeps nothing on disk. `limitBytes`: the most the folder holds.
  RasterDiskCache(std::string folder, uint64_t limitBytes);
  RasterDiskCache(const RasterDiskCache&) = delete;
  RasterDiskCache& operator=(const RasterDiskCache&) = delete;

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  /// The raster stored under `key` (32-bit pixels, the caller owns it) and
  /// whether it has no transparent pixel; null when there is none or the
  /// file was damaged or foreign (then it is gone, and `problem` says why).
  sdl::Surface Read(std::string_view key, bool* opaque, std::string* problem = nullptr);
  /// Stores a 32-bit raster under `key`, replacing what was there, written
  /// whole or not at all. Drops the oldest files past the limit. The first
  /// failure sets `problem`.
  void Write(std::string_view key, SDL_Surface* surface, bool opaque, std::string* problem = nullptr);

  /// True when a file for `key` is there (it is checked only when read).
  bool Has(std::string_view key) const;
  /// The file `key` is kept in (tests damage it).
  std::string PathFor(std::string_view key) const;

  struct Stats {
    uint64_t hits = 0, misses = 0;
    uint64_t rejected = 0;  ///< damaged or foreign files removed
    uint64_t written = 0;
    uint64_t dropped = 0;   ///< files removed for the size limit
  };
  Stats stats() const;

 private:
  struct Entry {
    uint64_t bytes = 0;
    int64_t usedNs = 0;  // the file's modification time: its last write or read
  };
  void Forget(const std::string& file);
  bool EnsureIndexLocked();
  void TrimLocked();
  void Touch(const std::string& name, const std::string& file);

  std::string folder_;
  uint64_t limit_;
  mutable std::mutex mutex_;
  bool indexed_ = false, writeFailed_ = false;
  std::map<std::string, Entry> entries_;  // by file name, once indexed
  uint64_t total_ = 0;
  Stats stats_;
};

}  // namespace eng
