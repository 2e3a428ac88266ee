#include "engine/render/sprite_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/data_path.h"
#include "engine/core/log.h"
#include "engine/render/raster_worker.h"

namespace eng {
namespace {
constexpr int kMaxRasterSide = 4096;       // pixels; larger wants are drawn upscaled
constexpr size_t kMaxBucketsPerPicture = 3;  // zoom levels kept per SVG
constexpr float kMinScale = 1.f / 256.f;  // raster scales kept within these
constexpr float kMaxScale = 4096.f;
constexpr size_t kMaxExactPerPicture = 6;  // sizes tracked per picture (tiles come in 2 x 2 rounded sizes)
constexpr uint64_t kForgetExactFrames = 120;  // an exact raster unused this long (2 s at 60 Hz) is freed
// Marks the textures drawn without blending (their address is the mark).
char opaqueMark;

bool EndsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".svg";
}

bool ReadAll(const std::string& file, std::vector<char>& out) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  Sint64 size = SDL_RWsize(rw);
  bool ok = size >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = size == 0 || SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
  }
  SDL_RWclose(rw);
  return ok;
}

// True when no pixel lets anything behind it show through. Only 32-bit
// pixels with an alpha channel are scanned; other layouts with alpha count
// as transparent, which only costs blending.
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
// True when every pixel is wholly transparent (32-bit pixels with alpha).
bool IsWhollyClear(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask || f->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool clear = true;
  for (int y = 0; y < s->h && clear; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] & f->Amask) {
        clear = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return clear;
}
}  // namespace

bool SpriteCache::IsOpaque(SDL_Texture* texture) {
  return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* SpriteCache::MakeTexture(SDL_Surface* surface) {
  // An opaque picture in the screen's own format is blitted row by row
  // without blending or conversion by the software renderer.
  const bool opaque = HasNoTransparentPixel(surface);
  SDL_Surface* converted = nullptr;
  if (opaque && surface->format->format != opaqueFormat_) converted = SDL_ConvertSurfaceFormat(surface, opaqueFormat_, 0);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, converted ? converted : surface);
  if (converted) SDL_FreeSurface(converted);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  if (opaque) SDL_SetTextureUserData(tex, &opaqueMark);
  return tex;
}

SpriteCache::SpriteCache(std::string dataDir, SDL_Renderer* renderer)
    : dataDir_(std::move(dataDir)), renderer_(renderer), opaqueFormat_(SDL_PIXELFORMAT_RGB888) {
  if (!renderer_) return;
  SDL_Surface* magenta = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!magenta) return;
  SDL_FillRect(magenta, nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, magenta);
  SDL_FreeSurface(magenta);
  if (placeholder_) SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
}

SpriteCache::~SpriteCache() {
  worker_.reset();
  for (auto& [path, pic] : pictures_) {
    for (auto& [bucket, raster] : pic.rasters) SDL_DestroyTexture(raster.texture);
    for (ExactRaster& e : pic.exact) Free(e);
  }
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

float SpriteCache::BucketScale(float scale, int* bucketIndex) {
  if (!(scale > kMinScale)) scale = kMinScale;  // also catches NaN
  if (scale > kMaxScale) scale = kMaxScale;
  int k = static_cast<int>(std::ceil(2.f * std::log2(scale) - 1e-4f));
  if (bucketIndex) *bucketIndex = k;
  return std::exp2(static_cast<float>(k) * 0.5f);
}

std::string SpriteCache::Resolve(const std::string& path) const { return dataDir_ + "/" + path; }

void SpriteCache::MarkBroken(Picture& pic, const std::string& path, const std::string& why) {
  pic.broken = true;
  pic.bytes.clear();
  LogError("Render: cannot load picture \"" + path + "\": " + why);
}

SpriteCache::Picture& SpriteCache::Probe(const std::string& path) {
  Picture& pic = pictures_[path];
  if (pic.probed) return pic;
  pic.probed = true;
  pic.svg = EndsWithSvg(path);
  // Picture paths come from templates and tile sets: only the data folder's own files.
  if (!StaysInsideDataFolder(path)) {
    MarkBroken(pic, path, "the path leaves the data folder");
    return pic;
  }
  std::string file = Resolve(path);
  if (pic.svg) {
    if (!ReadAll(file, pic.bytes)) {
      MarkBroken(pic, path, "cannot read " + file);
      return pic;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++loads_;
    if (!s || s->w <= 0 || s->h <= 0) {
      MarkBroken(pic, path, s ? "empty picture" : IMG_GetError());
      if (s) SDL_FreeSurface(s);
      return pic;
    }
    pic.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return pic;
  }
  SDL_Surface* s = IMG_Load(file.c_str());
  ++loads_;
  if (!s) {
    MarkBroken(pic, path, IMG_GetError());
    return pic;
  }
  pic.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
  if (renderer_) {
    SDL_Texture* tex = MakeTexture(s);
    if (tex) pic.rasters[0] = Raster{tex, ++useClock_};
    else MarkBroken(pic, path, SDL_GetError());
  }
  SDL_FreeSurface(s);
  return pic;
}

Vec2 SpriteCache::NaturalSize(const std::string& path) {
  if (path.empty()) return {};
  Picture& pic = Probe(path);
  return pic.broken ? Vec2{} : pic.natural;
}

bool SpriteCache::IsBroken(const std::string& path) { return Probe(path).broken; }

void SpriteCache::EvictOldest(Picture& pic) {
  auto oldest = pic.rasters.begin();
  for (auto it = pic.rasters.begin(); it != pic.rasters.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  SDL_DestroyTexture(oldest->second.texture);
  pic.rasters.erase(oldest);
}

void SpriteCache::RasterSize(const Picture& pic, float scale, int* width, int* height) const {
  const float side = std::max(pic.natural.x, pic.natural.y) * scale;
  if (side > kMaxRasterSide) scale *= kMaxRasterSide / side;
  *width = std::max(1, static_cast<int>(std::lround(pic.natural.x * scale)));
  *height = std::max(1, static_cast<int>(std::lround(pic.natural.y * scale)));
}

SDL_Texture* SpriteCache::Rasterise(Picture& pic, const std::string& path, int bucket, float scale) {
  SDL_Surface* s = worker_ ? worker_->Take(path, bucket) : nullptr;  // prefetched, or being made
  if (!s) {
    int w = 0, h = 0;
    RasterSize(pic, scale, &w, &h);
    SDL_RWops* rw = SDL_RWFromConstMem(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
    s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
  }
  if (!s) {
    ++loads_;
    MarkBroken(pic, path, IMG_GetError());
    return nullptr;
  }
  return Store(pic, path, bucket, s);
}

SDL_Texture* SpriteCache::Store(Picture& pic, const std::string& path, int bucket, SDL_Surface* raster) {
  ++loads_;
  SDL_Texture* tex = MakeTexture(raster);
  SDL_FreeSurface(raster);
  if (!tex) {
    MarkBroken(pic, path, SDL_GetError());
    return nullptr;
  }
  if (pic.rasters.size() >= kMaxBucketsPerPicture) EvictOldest(pic);
  pic.rasters[bucket] = Raster{tex, ++useClock_};
  return tex;
}

void SpriteCache::Prefetch(const std::string& path, Vec2 pixelSize) {
  if (path.empty() || !renderer_) return;
  Picture& pic = Probe(path);
  if (pic.broken || !pic.svg) return;
  int bucket = 0;
  const float scale = BucketScale(std::max(pixelSize.x / pic.natural.x, pixelSize.y / pic.natural.y), &bucket);
  if (pic.rasters.count(bucket)) return;
  int w = 0, h = 0;
  RasterSize(pic, scale, &w, &h);
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
  worker_->Add(path, bucket, pic.bytes, w, h);
}

void SpriteCache::BeginFrame() {
  ++frame_;
  if (!worker_) return;
  for (RasterWorker::Finished& f : worker_->TakeFinished()) {
    Picture& pic = pictures_[f.path];
    if (!f.surface || pic.broken || pic.rasters.count(f.bucket)) {
      if (f.surface) SDL_FreeSurface(f.surface);
      continue;  // a failed one is rasterised again, with its error, when drawn
    }
    Store(pic, f.path, f.bucket, f.surface);
  }
}

SDL_Texture* SpriteCache::Get(const std::string& path, Vec2 pixelSize) {
  if (path.empty() || !renderer_) return nullptr;
  Picture& pic = Probe(path);
  if (pic.broken) return placeholder_;
  if (!pic.svg) {
    auto it = pic.rasters.find(0);
    if (it == pic.rasters.end()) return placeholder_;
    it->second.lastUse = ++useClock_;
    return it->second.texture;
  }
  float want = std::max(pixelSize.x / pic.natural.x, pixelSize.y / pic.natural.y);
  int bucket = 0;
  float scale = BucketScale(want, &bucket);
  auto it = pic.rasters.find(bucket);
  if (it != pic.rasters.end()) {
    it->second.lastUse = ++useClock_;
    return it->second.texture;
  }
  SDL_Texture* tex = Rasterise(pic, path, bucket, scale);
  return tex ? tex : placeholder_;
}

namespace {
/// An even raster may overhang a wanted size by this many pixels, or by
/// this fraction of the side, and still be cut to it (a size rounded from
/// the picture's own aspect).
constexpr int kCutSlackPixels = 2;
constexpr int kCutSlackFraction = 32;
}  // namespace

SDL_Surface* SpriteCache::RasteriseExact(Picture& pic, const std::string& path, int width, int height) {
  // The rasteriser scales the picture evenly and rounds its size, which can
  // leave a column or row only partly covered. So the picture is scaled to
  // cover the size with half a pixel to spare and cut at its right and
  // bottom edges: a pixel at most for a size rounded from its own aspect.
  const float scale = std::max((static_cast<float>(width) + 0.5f) / pic.natural.x,
                               (static_cast<float>(height) + 0.5f) / pic.natural.y);
  const int coverW = static_cast<int>(std::ceil(pic.natural.x * scale));
  const int coverH = static_cast<int>(std::ceil(pic.natural.y * scale));
  SDL_RWops* rw = SDL_RWFromConstMem(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, coverW, coverH) : nullptr;
  if (rw) SDL_RWclose(rw);
  ++loads_;
  if (!s) {
    MarkBroken(pic, path, IMG_GetError());
    return nullptr;
  }
  if (s->w != width || s->h != height) {
    SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, s->format->format);
    bool ok = fitted != nullptr;
    // A size of another aspect (a panel or button stretched by the layout)
    // is stretched to, not cut from, the even raster: cutting would drop
    // whole parts of the picture.
    auto slack = [](int side) { return std::max(kCutSlackPixels, side / kCutSlackFraction); };
    const bool sameAspect = s->w - width <= slack(width) && s->h - height <= slack(height);
    if (ok && sameAspect && s->w >= width && s->h >= height) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect cut{0, 0, width, height};
      ok = SDL_BlitSurface(s, &cut, fitted, nullptr) == 0;
    } else if (ok) {
      ok = SDL_SoftStretchLinear(s, nullptr, fitted, nullptr) == 0;
    }
    if (ok) {
      SDL_FreeSurface(s);
      s = fitted;
    } else if (fitted) {
      SDL_FreeSurface(fitted);
    }
  }
  return s;
}

bool SpriteCache::Exactable(const Picture& pic, int width, int height) const {
  return !pic.broken && pic.svg && width > 0 && height > 0 && width <= kMaxRasterSide && height <= kMaxRasterSide;
}

void SpriteCache::Free(ExactRaster& size) {
  if (size.texture) SDL_DestroyTexture(size.texture);
  size.texture = nullptr;
  if (size.cells)
    for (SDL_Texture* t : size.cells->textures)
      if (t) SDL_DestroyTexture(t);
  size.cells.reset();
}

SpriteCache::ExactRaster& SpriteCache::Track(Picture& pic, int width, int height) {
  std::vector<ExactRaster>& sizes = pic.exact;
  for (ExactRaster& e : sizes)
    if (e.lastFrame + kForgetExactFrames < frame_) Free(e);
  auto it = std::find_if(sizes.begin(), sizes.end(), [&](const ExactRaster& e) { return e.width == width && e.height == height; });
  if (it != sizes.end()) {
    if (it->lastFrame != frame_) {
      if (it->lastFrame + 1 != frame_) it->streakStart = frame_;
      it->lastFrame = frame_;
    }
    return *it;
  }
  if (sizes.size() >= kMaxExactPerPicture) {
    auto oldest = std::min_element(sizes.begin(), sizes.end(),
                                   [](const ExactRaster& a, const ExactRaster& b) { return a.lastFrame < b.lastFrame; });
    Free(*oldest);
    sizes.erase(oldest);
  }
  ExactRaster& added = sizes.emplace_back();
  added.width = width;
  added.height = height;
  added.streakStart = added.lastFrame = frame_;
  return added;
}

bool SpriteCache::MakeNow(const Picture& pic, const ExactRaster& size) const {
  if (frame_ - size.streakStart >= kSettleFrames) return true;
  // With no raster of the picture at all there is nothing to stand in.
  if (!pic.rasters.empty()) return false;
  for (const ExactRaster& e : pic.exact)
    if (e.texture || e.cells) return false;
  return true;
}

SDL_Texture* SpriteCache::GetSized(const std::string& path, int width, int height) {
  const Vec2 wanted{static_cast<float>(width), static_cast<float>(height)};
  if (path.empty() || !renderer_) return nullptr;
  Picture& pic = Probe(path);
  if (!Exactable(pic, width, height)) return Get(path, wanted);
  ExactRaster& size = Track(pic, width, height);
  if (size.texture) return size.texture;
  if (MakeNow(pic, size)) {
    SDL_Surface* s = RasteriseExact(pic, path, width, height);
    if (s) {
      size.texture = MakeTexture(s);
      SDL_FreeSurface(s);
      if (!size.texture) MarkBroken(pic, path, SDL_GetError());
    }
    return pic.broken ? placeholder_ : size.texture;
  }
  // Until the size settles, another size's raster stands in, scaled: the
  // one drawn most recently, else the zoom buckets'.
  ExactRaster* standIn = nullptr;
  for (ExactRaster& e : pic.exact)
    if (e.texture && (!standIn || e.lastFrame >= standIn->lastFrame)) standIn = &e;
  if (!standIn) return Get(path, wanted);
  standIn->lastFrame = frame_;  // kept while it stands in
  return standIn->texture;
}

const SpriteCache::Cells* SpriteCache::GetSizedCells(const std::string& path, int width, int height) {
  if (path.empty() || !renderer_) return nullptr;
  Picture& pic = Probe(path);
  if (!Exactable(pic, width, height)) return nullptr;
  ExactRaster& size = Track(pic, width, height);
  if (size.cells || !MakeNow(pic, size)) return size.cells.get();
  SDL_Surface* s = RasteriseExact(pic, path, width, height);
  if (!s) return nullptr;
  size.cells = MakeCells(s);
  SDL_FreeSurface(s);
  return size.cells.get();
}

std::unique_ptr<SpriteCache::Cells> SpriteCache::MakeCells(SDL_Surface* raster) {
  auto cells = std::make_unique<Cells>();
  cells->width = raster->w;
  cells->height = raster->h;
  if (HasNoTransparentPixel(raster)) {
    cells->cellWidth = raster->w;
    cells->cellHeight = raster->h;
    cells->columns = cells->rows = 1;
    cells->opaque = true;
    cells->textures.push_back(MakeTexture(raster));
    return cells;
  }
  cells->cellWidth = kCellWidth;
  cells->cellHeight = kCellHeight;
  cells->columns = (raster->w + kCellWidth - 1) / kCellWidth;
  cells->rows = (raster->h + kCellHeight - 1) / kCellHeight;
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  for (int j = 0; j < cells->rows; ++j)
    for (int i = 0; i < cells->columns; ++i) {
      SDL_Rect r{i * kCellWidth, j * kCellHeight, std::min(kCellWidth, raster->w - i * kCellWidth),
                 std::min(kCellHeight, raster->h - j * kCellHeight)};
      SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, raster->format->format);
      SDL_Texture* tex = nullptr;
      if (cell && SDL_BlitSurface(raster, &r, cell, nullptr) == 0 && !IsWhollyClear(cell)) tex = MakeTexture(cell);
      if (cell) SDL_FreeSurface(cell);
      cells->textures.push_back(tex);
    }
  return cells;
}

size_t SpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [path, pic] : pictures_) {
    n += pic.rasters.size();
    for (const ExactRaster& e : pic.exact) {
      n += e.texture != nullptr;
      if (e.cells)
        for (SDL_Texture* t : e.cells->textures) n += t != nullptr;
    }
  }
  return n;
}

}  // namespace eng
