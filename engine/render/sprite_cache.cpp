#include "engine/render/sprite_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {
constexpr int kMaxRasterSide = 4096;       // pixels; larger wants are drawn upscaled
constexpr size_t kMaxBucketsPerPicture = 3;  // zoom levels kept per SVG
constexpr float kMinScale = 1.f / 256.f;  // raster scales kept within these
constexpr float kMaxScale = 4096.f;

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

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}
}  // namespace

SpriteCache::SpriteCache(std::string dataDir, SDL_Renderer* renderer)
    : dataDir_(std::move(dataDir)), renderer_(renderer) {
  if (!renderer_) return;
  SDL_Surface* magenta = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!magenta) return;
  SDL_FillRect(magenta, nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, magenta);
  SDL_FreeSurface(magenta);
  if (placeholder_) SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
}

SpriteCache::~SpriteCache() {
  for (auto& [path, pic] : pictures_)
    for (auto& [bucket, raster] : pic.rasters) SDL_DestroyTexture(raster.texture);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

float SpriteCache::BucketScale(float scale, int* bucketIndex) {
  if (!(scale > kMinScale)) scale = kMinScale;  // also catches NaN
  if (scale > kMaxScale) scale = kMaxScale;
  int k = static_cast<int>(std::ceil(2.f * std::log2(scale) - 1e-4f));
  if (bucketIndex) *bucketIndex = k;
  return std::exp2(static_cast<float>(k) * 0.5f);
}

std::string SpriteCache::Resolve(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  return dataDir_ + "/" + path;
}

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
    SDL_Texture* tex = MakeTexture(renderer_, s);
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

SDL_Texture* SpriteCache::Rasterise(Picture& pic, const std::string& path, int bucket, float scale) {
  float side = std::max(pic.natural.x, pic.natural.y) * scale;
  if (side > kMaxRasterSide) scale *= kMaxRasterSide / side;
  int w = std::max(1, static_cast<int>(std::lround(pic.natural.x * scale)));
  int h = std::max(1, static_cast<int>(std::lround(pic.natural.y * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  ++loads_;
  if (!s) {
    MarkBroken(pic, path, IMG_GetError());
    return nullptr;
  }
  SDL_Texture* tex = MakeTexture(renderer_, s);
  SDL_FreeSurface(s);
  if (!tex) {
    MarkBroken(pic, path, SDL_GetError());
    return nullptr;
  }
  if (pic.rasters.size() >= kMaxBucketsPerPicture) EvictOldest(pic);
  pic.rasters[bucket] = Raster{tex, ++useClock_};
  return tex;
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

size_t SpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [path, pic] : pictures_) n += pic.rasters.size();
  return n;
}

}  // namespace eng
