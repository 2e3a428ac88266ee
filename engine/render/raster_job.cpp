// RasterJob: making one raster (see the header).
#include "engine/render/raster_job.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/render/raster_disk_cache.h"
#include "engine/render/solid_area.h"

namespace eng {
namespace {

/// Bumped whenever rasters made here change for the same picture and size.
constexpr int kPipelineVersion = 1;

// True when every pixel is wholly transparent (32-bit pixels with alpha).
bool IsWhollyClear(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask || f->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] & f->Amask) return false;
  }
  return true;
}

// An opaque raster in the screen's own format is blitted row by row without
// blending or conversion by the software renderer; any raster in a format
// the renderer keeps textures in becomes one without a conversion.
sdl::Surface ToScreenFormat(sdl::Surface s, uint32_t format) {
  if (!format || s->format->format == format) return s;
  sdl::Surface converted(SDL_ConvertSurfaceFormat(s.get(), format, 0));
  return converted ? std::move(converted) : std::move(s);
}

// A raster of one colour (a flat dim, the dark around an iris's hole) is
// kept as its one pixel and drawn as a fill: the memory and the blits of
// its pixels are saved.
sdl::Surface ShrinkIfUniform(sdl::Surface s, bool* uniform) {
  *uniform = false;
  if (s->format->BytesPerPixel != 4 || s->w < 1 || s->h < 1) return s;
  const Uint32 first = *static_cast<const Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != first) return s;
  }
  sdl::Surface one(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, s->format->format));
  if (!one) return s;
  *static_cast<Uint32*>(one->pixels) = first;
  *uniform = true;
  return one;
}

std::unique_ptr<CellSurfaces> CutIntoCells(SDL_Surface* raster, uint32_t opaqueFormat, uint32_t alphaFormat) {
  auto cells = std::make_unique<CellSurfaces>();
  cells->cellWidth = kCellWidth;
  cells->cellHeight = kCellHeight;
  cells->columns = (raster->w + kCellWidth - 1) / kCellWidth;
  cells->rows = (raster->h + kCellHeight - 1) / kCellHeight;
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  for (int j = 0; j < cells->rows; ++j)
    for (int i = 0; i < cells->columns; ++i) {
      SDL_Rect r{i * kCellWidth, j * kCellHeight, std::min(kCellWidth, raster->w - i * kCellWidth),
                 std::min(kCellHeight, raster->h - j * kCellHeight)};
      sdl::Surface cell(SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, raster->format->format));
      bool opaque = false, uniform = false;
      if (cell && SDL_BlitSurface(raster, &r, cell.get(), nullptr) == 0 && !IsWhollyClear(cell.get())) {
        opaque = HasNoTransparentPixel(cell.get());
        cell = ToScreenFormat(std::move(cell), opaque ? opaqueFormat : alphaFormat);
        cell = ShrinkIfUniform(std::move(cell), &uniform);
      } else {
        cell.reset();
      }
      cells->surfaces.push_back(std::move(cell));
      cells->opaque.push_back(opaque);
      cells->uniform.push_back(uniform);
    }
  return cells;
}

sdl::Surface Rasterise(const RasterJob& job, std::string* error) {
  const std::string text = job.svg->root.Reframe(job.svg->text, job.region, job.width, job.height);
  sdl::ReadStream rw(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
  sdl::Surface s(rw ? IMG_LoadSizedSVG_RW(rw.get(), job.width, job.height) : nullptr);
  rw.reset();
  if (!s) {
    *error = IMG_GetError();
    return nullptr;
  }
  if (s->w != job.width || s->h != job.height) {
    // The rasteriser rounds a size up: cut back to the size asked for.
    sdl::Surface fitted(SDL_CreateRGBSurfaceWithFormat(0, job.width, job.height, 32, s->format->format));
    if (fitted) {
      SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
      SDL_Rect cut{0, 0, std::min(s->w, job.width), std::min(s->h, job.height)};
      SDL_BlitSurface(s.get(), &cut, fitted.get(), nullptr);
    }
    s = std::move(fitted);
    if (!s) *error = SDL_GetError();
  }
  return s;
}

}  // namespace

bool HasNoTransparentPixel(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask) return !f->palette && !SDL_HasColorKey(s);
  if (f->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

const std::string& RasteriserVersion() {
  static const std::string version = [] {
    const SDL_version* v = IMG_Linked_Version();
    char text[64];
    std::snprintf(text, sizeof text, "sdl_image-%d.%d.%d/%d", v->major, v->minor, v->patch, kPipelineVersion);
    return std::string(text);
  }();
  return version;
}

std::string DiskKey(const RasterJob& job) {
  char part[160];
  std::snprintf(part, sizeof part, " %dx%d %.9g,%.9g,%.9g,%.9g ", job.width, job.height, job.region.x, job.region.y,
                job.region.w, job.region.h);
  return job.svg->hash.Hex() + part + RasteriserVersion();
}

RasterResult RunRasterJob(const RasterJob& job, RasterDiskCache* disk) {
  RasterResult out;
  out.id = job.id;
  sdl::Surface s;
  bool opaque = false;
  if (!job.svg) {
    s.reset(IMG_Load(job.imageFile.c_str()));
    if (!s) {
      out.error = IMG_GetError();
      return out;
    }
    opaque = HasNoTransparentPixel(s.get());
  } else {
    const std::string key = disk && disk->enabled() ? DiskKey(job) : std::string();
    if (job.storeOnly && !key.empty() && disk->Has(key)) {
      out.stored = true;
      return out;
    }
    if (!key.empty() && !job.storeOnly) {
      std::string problem;
      s = disk->Read(key, &opaque, &problem);
      if (!problem.empty()) out.notes.push_back(problem);
      out.fromDisk = s != nullptr;
    }
    if (!s) {
      s = Rasterise(job, &out.error);
      if (!s) return out;
      out.rasterised = true;
      opaque = HasNoTransparentPixel(s.get());
      if (!key.empty()) {
        std::string problem;
        disk->Write(key, s.get(), opaque, &problem);
        if (!problem.empty()) out.notes.push_back(problem);
      }
      if (job.storeOnly) {
        out.stored = true;
        return out;
      }
    }
  }
  out.opaque = opaque;
  if (job.cells && !opaque) {
    out.cells = CutIntoCells(s.get(), job.opaqueFormat, job.alphaFormat);
    return out;
  }
  // In the renderer's own format, making a texture of it is a copy: no
  // conversion of every pixel on the drawing thread.
  out.surface = ShrinkIfUniform(ToScreenFormat(std::move(s), opaque ? job.opaqueFormat : job.alphaFormat), &out.uniform);
  if (!opaque && !out.uniform) {
    const SolidRect solid = SolidAreaWorthSplitting(out.surface.get());
    out.solid[0] = solid.x, out.solid[1] = solid.y, out.solid[2] = solid.w, out.solid[3] = solid.h;
  }
  return out;
}

}  // namespace eng
