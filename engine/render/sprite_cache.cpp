// SpriteCache: pictures, raster entries, the worker hand-over, stand-ins and
// the memory budget (see the header). Tiles and preparation are in
// sprite_cache_tiles.cpp and sprite_cache_prepare.cpp.
#include "engine/render/sprite_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/data_path.h"
#include "engine/core/log.h"
#include "engine/render/raster_disk_cache.h"
#include "engine/render/raster_worker.h"
#include "engine/render/sprite_cache_entries.h"

namespace eng {
namespace {

constexpr int kMaxRasterSide = 4096;      // pixels; larger wants are drawn upscaled
constexpr float kMinScale = 1.f / 256.f;  // raster scales kept within these
constexpr float kMaxScale = 4096.f;
constexpr double kEdgeOverhang = 0.25;  // pixels of the picture left beyond each edge of its raster
/// Textures made from finished rasters per frame are capped by time, so a
/// burst of finished work never makes a frame long (milliseconds).
constexpr double kTakeInBudgetMs = 3;
/// An entry asked for once and never made (a size passed during a zoom) is
/// forgotten after this many frames (2 s at 60 Hz), checked this often.
constexpr uint64_t kForgetFrames = 120;
constexpr uint64_t kForgetEvery = 60;
// The look of every opaque texture that is not of one colour.
const SpriteCache::TextureLook kOpaqueLook{true, false, {255, 255, 255, 255}, {0, 0, 0, 0}};
constexpr int kNoSolid[4] = {0, 0, 0, 0};

bool EndsWith(const std::string& path, const char* ext) {
  const size_t n = std::char_traits<char>::length(ext);
  if (path.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != ext[i]) return false;
  return true;
}

bool ReadAll(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A PNG's size from its header: the IHDR chunk right after the signature.
bool PngSize(const std::string& file, Vec2& size) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head) || std::string(head + 12, head + 16) != "IHDR")
    return false;
  auto be32 = [&](int at) {
    return static_cast<float>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                              (uint32_t{head[at + 2]} << 8) | head[at + 3]);
  };
  size = {be32(16), be32(20)};
  return size.x > 0 && size.y > 0;
}

int RasterSide(float natural, float scale) {
  return std::clamp(static_cast<int>(std::lround(natural * scale)), 1, kMaxRasterSide);
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

uint64_t TextureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  Uint32 format = 0;
  if (!t || SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0) return 0;
  return uint64_t{static_cast<uint32_t>(w)} * static_cast<uint32_t>(h) * SDL_BYTESPERPIXEL(format);
}

}  // namespace

const SpriteCache::TextureLook* SpriteCache::LookOf(SDL_Texture* texture) {
  return texture ? static_cast<const TextureLook*>(SDL_GetTextureUserData(texture)) : nullptr;
}

bool SpriteCache::IsOpaque(SDL_Texture* texture) {
  const TextureLook* look = LookOf(texture);
  return look && look->opaque;
}

SpriteCache::SpriteCache(std::string dataDir, SDL_Renderer* renderer)
    : SpriteCache(std::move(dataDir), renderer, Options{}) {}

SpriteCache::SpriteCache(std::string dataDir, SDL_Renderer* renderer, Options options)
    : dataDir_(std::move(dataDir)),
      renderer_(renderer),
      disk_(std::make_unique<RasterDiskCache>(options.diskFolder, options.diskLimitBytes)),
      workerThreads_(options.workerThreads),
      opaqueFormat_(SDL_PIXELFORMAT_RGB888),
      budget_(options.memoryBudgetBytes) {
  if (!renderer_) return;
  sdl::Surface magenta(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (!magenta) return;
  SDL_FillRect(magenta.get(), nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
  placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, magenta.get()));
  if (placeholder_) SDL_SetTextureBlendMode(placeholder_.get(), SDL_BLENDMODE_BLEND);
}

SpriteCache::~SpriteCache() {
  worker_.reset();  // before the disk cache it writes to, and the textures
  for (auto& [id, r] : rasters_) FreeTextures(*r);
}

float SpriteCache::BucketScale(float scale, int* bucketIndex) {
  if (!(scale > kMinScale)) scale = kMinScale;  // also catches NaN
  if (scale > kMaxScale) scale = kMaxScale;
  int k = static_cast<int>(std::ceil(2.f * std::log2(scale) - 1e-4f));
  if (bucketIndex) *bucketIndex = k;
  return std::exp2(static_cast<float>(k) * 0.5f);
}

std::string SpriteCache::Resolve(const std::string& path) const { return ResolveDataPath(dataDir_, path); }

void SpriteCache::MarkBroken(Picture& pic, const std::string& path, const std::string& why) {
  if (pic.broken) return;
  pic.broken = true;
  pic.source.reset();
  LogError("Render: cannot load picture \"" + path + "\": " + why);
}

SpriteCache::Picture& SpriteCache::Probe(const std::string& path) {
  auto found = pictures_.find(path);
  if (found != pictures_.end()) return *found->second;
  Picture& pic = *pictures_.emplace(path, std::make_unique<Picture>()).first->second;
  pic.path = path;
  pic.file = Resolve(path);
  pic.svg = EndsWith(path, ".svg");
  // Picture paths come from templates and tile sets: only the data folder's own files.
  if (!StaysInsideDataFolder(path)) {
    MarkBroken(pic, path, "the path leaves the data folder");
    return pic;
  }
  if (!pic.svg) {
    if (PngSize(pic.file, pic.natural)) return pic;
    // Another image kind: its size is only known by loading it.
    const sdl::Surface s(IMG_Load(pic.file.c_str()));
    ++imageLoads_;
    if (!s) {
      MarkBroken(pic, path, IMG_GetError());
      return pic;
    }
    pic.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
    return pic;
  }
  auto source = std::make_shared<SvgSource>();
  if (!ReadAll(pic.file, source->text)) {
    MarkBroken(pic, path, "cannot read " + pic.file);
    return pic;
  }
  std::optional<SvgRoot> root = SvgRoot::Read(source->text);
  if (!root) {
    MarkBroken(pic, path, "no <svg> element with a width and height or a viewBox");
    return pic;
  }
  source->root = *root;
  source->hash = ContentHash::Of(source->text);
  pic.natural = {static_cast<float>(root->rasterWidth()), static_cast<float>(root->rasterHeight())};
  pic.source = std::move(source);
  return pic;
}

Vec2 SpriteCache::NaturalSize(const std::string& path) {
  if (path.empty()) return {};
  Picture& pic = Probe(path);
  return pic.broken ? Vec2{} : pic.natural;
}

bool SpriteCache::IsBroken(const std::string& path) { return Probe(path).broken; }

Vec2 SpriteCache::BucketRasterSize(const std::string& path, Vec2 pixelSize) {
  if (path.empty()) return {};
  Picture& pic = Probe(path);
  if (pic.broken) return {};
  if (!pic.svg) return pic.natural;
  return {static_cast<float>(RasterSide(pic.natural.x, BucketScale(pixelSize.x / pic.natural.x))),
          static_cast<float>(RasterSide(pic.natural.y, BucketScale(pixelSize.y / pic.natural.y)))};
}

// --- raster entries ------------------------------------------------------------------

SpriteCache::Raster& SpriteCache::Entry(Picture& pic, int width, int height, int tileX, int tileY, bool cells) {
  // Looked up by number: drawing asks for every raster every frame.
  const uint64_t key = Picture::Key(width, height, tileX, tileY, cells);
  if (auto found = pic.byKey.find(key); found != pic.byKey.end()) return *found->second;
  auto made = std::make_unique<Raster>();
  Raster& r = *made;
  r.pic = &pic;
  r.id = !pic.svg ? pic.path + "#image"
         : tileX < 0 ? WholeId(pic.path, width, height)
                     : TileId(pic.path, width, height, tileX, tileY, cells);
  r.width = width;
  r.height = height;
  r.tileX = tileX;
  r.tileY = tileY;
  r.cells = cells;
  r.streakStart = r.lastFrame = frame_;
  pic.rasters.push_back(&r);
  pic.byKey.emplace(key, &r);
  rasters_.emplace(r.id, std::move(made));
  return r;
}

SpriteCache::Raster& SpriteCache::BucketRaster(Picture& pic, Vec2 pixelSize) {
  if (!pic.svg) return Entry(pic, static_cast<int>(pic.natural.x), static_cast<int>(pic.natural.y), -1, -1, false);
  // Per axis: a picture stretched to another aspect gets a raster of that aspect.
  const int w = RasterSide(pic.natural.x, BucketScale(pixelSize.x / pic.natural.x));
  const int h = RasterSide(pic.natural.y, BucketScale(pixelSize.y / pic.natural.y));
  return Entry(pic, w, h, -1, -1, false);
}

RasterJob SpriteCache::JobFor(const Raster& r) const {
  RasterJob job;
  job.id = r.id;
  job.opaqueFormat = opaqueFormat_;
  job.alphaFormat = alphaFormat_;
  job.cells = r.cells;
  const Picture& pic = *r.pic;
  if (!pic.svg) {
    job.imageFile = pic.file;
    return job;
  }
  job.svg = pic.source;
  // The raster shows the picture less a quarter pixel at each side: drawing
  // that reaches the picture's edge then covers the raster's edge pixels
  // fully, not by 99% as rounding would leave them (a backdrop's copies
  // would meet in a seam of sky). One mapping for every tile, so tiles meet.
  const double pw = pic.source->root.width(), ph = pic.source->root.height();
  const double marginX = kEdgeOverhang * pw / r.width, marginY = kEdgeOverhang * ph / r.height;
  const double kx = (pw - 2 * marginX) / r.width, ky = (ph - 2 * marginY) / r.height;
  const int x0 = r.tileX < 0 ? 0 : r.tileX * kTileSide, y0 = r.tileY < 0 ? 0 : r.tileY * kTileSide;
  job.width = r.pieceWidth();
  job.height = r.pieceHeight();
  job.region = {marginX + x0 * kx, marginY + y0 * ky, job.width * kx, job.height * ky};
  return job;
}

void SpriteCache::Request(Raster& r, bool now, bool storeOnly) {
  if (r.ready || r.failed || r.pic->broken || !renderer_) return;
  if (storeOnly && r.onDisk) return;
  if (!worker_) {
    worker_ = std::make_unique<RasterWorker>(disk_.get(), workerThreads_);
    worker_->RunBehind(!wait_);
  }
  if (r.requested && !now) return;
  r.requested = true;
  RasterJob job = JobFor(r);
  job.storeOnly = storeOnly;
  worker_->Add(std::move(job), now ? RasterWorker::Priority::Now : RasterWorker::Priority::Soon);
}

bool SpriteCache::Ensure(Raster& r) {
  if (r.ready) return true;
  if (r.failed || r.pic->broken || !renderer_) return false;
  for (int attempt = 0; attempt < 2 && !r.ready && !r.failed && !r.pic->broken; ++attempt) {
    Request(r, true);
    const uint64_t madeBefore = worker_->madeHere();
    RasterResult result;
    if (!worker_->Take(r.id, result)) return false;
    const bool here = worker_->madeHere() != madeBefore;
    if (!here) ++waited_;
    if (here && result.rasterised) ++rasterisedHere_;
    const bool storedOnly = result.stored;
    Store(result);
    if (storedOnly && worker_->Has(r.id)) continue;  // Store asked for the read: take it
    if (!storedOnly) break;
  }
  return r.ready;
}

sdl::Texture SpriteCache::MakeTexture(SDL_Surface* surface, bool opaque, bool uniform, const int (&solid)[4]) {
  sdl::Texture owned(SDL_CreateTextureFromSurface(renderer_, surface));
  SDL_Texture* tex = owned.get();
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  if (uniform) {
    auto look = std::make_unique<TextureLook>();
    look->opaque = opaque;
    look->uniform = true;
    SDL_GetRGBA(*static_cast<const Uint32*>(surface->pixels), surface->format, &look->rgba[0], &look->rgba[1],
                &look->rgba[2], &look->rgba[3]);
    SDL_SetTextureUserData(tex, look.get());
    looks_[tex] = std::move(look);
  } else if (opaque) {
    SDL_SetTextureUserData(tex, const_cast<TextureLook*>(&kOpaqueLook));
  } else if (solid[2] > 0 && solid[3] > 0) {
    auto look = std::make_unique<TextureLook>();
    std::copy(std::begin(solid), std::end(solid), std::begin(look->solid));
    SDL_SetTextureUserData(tex, look.get());
    looks_[tex] = std::move(look);
  }
  return owned;
}

void SpriteCache::DestroyTexture(sdl::Texture& texture) {
  if (!texture) return;
  looks_.erase(texture.get());  // its look goes with it: the address may come back for another
  texture.reset();
}

void SpriteCache::Store(RasterResult& result) {
  auto found = rasters_.find(result.id);
  for (const std::string& note : result.notes) LogError(note);
  rasterised_ += result.rasterised;
  readFromDisk_ += result.fromDisk;
  if (found == rasters_.end()) return;  // forgotten meanwhile
  Raster& r = *found->second;
  r.requested = false;
  if (r.ready) return;
  if (result.stored) {
    r.onDisk = true;
    // Drawn meanwhile (the store-only job stood for its request): read it now.
    if (r.lastDrawn > 0 && r.lastDrawn + 1 >= frame_) Request(r, true);
    return;
  }
  if (!result.error.empty()) {
    r.failed = true;
    MarkBroken(*r.pic, r.pic->path, result.error);
    return;
  }
  if (result.cells) {
    auto cells = std::make_unique<Cells>();
    const CellSurfaces& c = *result.cells;
    cells->cellWidth = c.cellWidth;
    cells->cellHeight = c.cellHeight;
    cells->columns = c.columns;
    cells->rows = c.rows;
    for (size_t i = 0; i < c.surfaces.size(); ++i)
      cells->textures.push_back(c.surfaces[i] ? MakeTexture(c.surfaces[i].get(), c.opaque[i], c.uniform[i], kNoSolid)
                                              : nullptr);
    r.cellTextures = std::move(cells);
  } else if (result.surface) {
    sdl::Texture tex = MakeTexture(result.surface.get(), result.opaque, result.uniform, result.solid);
    if (!tex) {
      r.failed = true;
      MarkBroken(*r.pic, r.pic->path, SDL_GetError());
      return;
    }
    if (r.cells) {
      // A raster without a clear pixel is one cell.
      auto cells = std::make_unique<Cells>();
      cells->cellWidth = r.pieceWidth();
      cells->cellHeight = r.pieceHeight();
      cells->columns = cells->rows = 1;
      cells->opaque = result.opaque;
      cells->textures.push_back(std::move(tex));
      r.cellTextures = std::move(cells);
    } else {
      r.texture = std::move(tex);
    }
  }
  if (r.cellTextures) {
    r.cellTextures->width = r.pieceWidth();
    r.cellTextures->height = r.pieceHeight();
    for (const sdl::Texture& t : r.cellTextures->textures) r.bytes += TextureBytes(t.get());
  } else {
    r.bytes = TextureBytes(r.texture.get());
  }
  r.ready = true;
  bytes_ += r.bytes;
  peakBytes_ = std::max(peakBytes_, bytes_);
  if (r.tileX >= 0) ++r.pic->TileSize(r.width, r.height).readyTiles;
}

void SpriteCache::FreeTextures(Raster& r) {
  DestroyTexture(r.texture);
  if (r.cellTextures)
    for (sdl::Texture& t : r.cellTextures->textures) DestroyTexture(t);
  r.cellTextures.reset();
  if (r.ready) {
    bytes_ -= r.bytes;
    if (r.tileX >= 0) --r.pic->TileSize(r.width, r.height).readyTiles;
  }
  r.bytes = 0;
  r.ready = false;
}

void SpriteCache::Forget(Raster& r) {
  FreeTextures(r);
  std::vector<Raster*>& list = r.pic->rasters;
  list.erase(std::remove(list.begin(), list.end(), &r), list.end());
  r.pic->byKey.erase(Picture::Key(r.width, r.height, r.tileX, r.tileY, r.cells));
  const std::string id = r.id;  // the entry owns `r`
  rasters_.erase(id);
}

void SpriteCache::Use(Raster& r) { r.lastFrame = r.lastDrawn = frame_; }

SDL_Texture* SpriteCache::StandIn(Picture& pic, const Raster& wanted) {
  // The closest ready whole raster, of the same aspect where there is one:
  // the largest not larger than wanted, else the smallest larger.
  const float aspect = static_cast<float>(wanted.width) / static_cast<float>(wanted.height);
  Raster* best = nullptr;
  auto better = [&](const Raster* a, const Raster* b) {
    if (!b) return true;
    auto sameAspect = [&](const Raster* r) {
      return std::fabs(static_cast<float>(r->width) / static_cast<float>(r->height) / aspect - 1.f) < 0.05f;
    };
    if (sameAspect(a) != sameAspect(b)) return sameAspect(a);
    const int64_t want = int64_t{wanted.width} * wanted.height;
    const int64_t sa = int64_t{a->width} * a->height, sb = int64_t{b->width} * b->height;
    if ((sa <= want) != (sb <= want)) return sa <= want;
    return sa <= want ? sa > sb : sa < sb;
  };
  for (Raster* r : pic.rasters)
    if (r != &wanted && r->ready && r->texture && r->tileX < 0 && better(r, best)) best = r;
  if (!best) return nullptr;
  Use(*best);
  return best->texture.get();
}

bool SpriteCache::HasReadyWhole(const Picture& pic) const {
  for (const Raster* r : pic.rasters)
    if (r->ready && r->texture && r->tileX < 0) return true;
  return false;
}

// --- drawing ---------------------------------------------------------------------------

SDL_Texture* SpriteCache::Get(const std::string& path, Vec2 pixelSize) {
  if (path.empty() || !renderer_) return nullptr;
  Picture& pic = Probe(path);
  if (pic.broken) return placeholder_.get();
  Raster& r = BucketRaster(pic, pixelSize);
  Use(r);
  if (r.ready) return r.texture.get();
  if (wait_ && !gathering_) {
    if (Ensure(r)) return r.texture.get();
    return pic.broken ? placeholder_.get() : nullptr;
  }
  Want(r);
  return Missing(pic, r);
}

void SpriteCache::Want(Raster& r) {
  Request(r, true);
  if (gathering_) gathered_.push_back(r.id);
}

SDL_Texture* SpriteCache::Missing(Picture& pic, const Raster& r) {
  // A frame drawn to gather what it needs is drawn again: nothing counts.
  SDL_Texture* s = StandIn(pic, r);
  if (gathering_) return s;
  if (s) {
    ++standIns_;
    return s;
  }
  ++missing_;
  lastMissing_ = r.id;
  return nullptr;
}

SDL_Texture* SpriteCache::GetSized(const std::string& path, int width, int height) {
  if (path.empty() || !renderer_) return nullptr;
  Picture& pic = Probe(path);
  if (pic.broken) return placeholder_.get();
  const Vec2 wanted{static_cast<float>(width), static_cast<float>(height)};
  if (!pic.svg || width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide)
    return Get(path, wanted);
  Raster& r = Entry(pic, width, height, -1, -1, false);
  if (r.lastFrame != frame_ && r.lastFrame + 1 != frame_) r.streakStart = frame_;
  Use(r);
  if (r.ready) return r.texture.get();
  // A size that keeps changing (a zoom, a tween) is not made at every step:
  // another raster stands in until it settles. With none, or when it was
  // asked for ahead, it is made at once.
  const bool makeNow = r.requested || !r.groups.empty() || frame_ - r.streakStart >= kSettleFrames || !HasReadyWhole(pic);
  if (makeNow) {
    if (wait_ && !gathering_) {
      if (Ensure(r)) return r.texture.get();
      if (pic.broken) return placeholder_.get();
    } else {
      Want(r);
    }
  }
  return Missing(pic, r);
}

// --- frames and memory ---------------------------------------------------------------------

void SpriteCache::BeginGathering() {
  gathering_ = wait_ && renderer_;
  gathered_.clear();
}

bool SpriteCache::FinishGathering() {
  if (!gathering_) return false;
  gathering_ = false;
  if (gathered_.empty()) return false;
  // Every raster the frame wants is with the workers already, wanted first:
  // they make them side by side while this thread takes each, or makes the
  // next one none has begun.
  for (const std::string& id : gathered_)
    if (auto it = rasters_.find(id); it != rasters_.end()) Ensure(*it->second);
  gathered_.clear();
  return true;
}

void SpriteCache::SetWaitForRasters(bool wait) {
  wait_ = wait;
  if (worker_) worker_->RunBehind(!wait);
}

void SpriteCache::BeginFrame() {
  ++frame_;
  if (worker_) {
    // Within the budget even when frames wait: what a frame draws is waited
    // for as it is drawn; the rest comes in over the frames after.
    const double until = NowMs() + kTakeInBudgetMs;
    RasterResult result;
    while (NowMs() < until && worker_->TakeFinished(result)) Store(result);
  }
  KeepBudget();
  if (frame_ % kForgetEvery == 0) ForgetUnused();
}

void SpriteCache::KeepBudget() {
  if (bytes_ <= budget_) return;
  std::vector<Raster*> idle;
  for (auto& [id, r] : rasters_)
    if (r->ready && r->groups.empty() && r->lastFrame + 1 < frame_) idle.push_back(r.get());
  std::sort(idle.begin(), idle.end(), [](const Raster* a, const Raster* b) { return a->lastFrame < b->lastFrame; });
  for (Raster* r : idle) {
    if (bytes_ <= budget_) break;
    ++evicted_;
    Forget(*r);
  }
  if (bytes_ > budget_ && !warnedPinnedOverBudget_) {
    warnedPinnedOverBudget_ = true;
    LogWarning("Render: pictures in use and prepared take " + std::to_string(bytes_ >> 20) + " MB, over the budget of " +
            std::to_string(budget_ >> 20) + " MB");
  }
}

void SpriteCache::ForgetUnused() {
  // A raster kept on disk was read back for a moment (a dialog, a help
  // page): its memory goes once it is not drawn, the entry and its hold
  // stay, and the next draw reads it back with its stand-in.
  for (auto& [id, r] : rasters_)
    if (r->ready && r->onDisk && r->lastDrawn + kForgetFrames < frame_) {
      ++evicted_;
      FreeTextures(*r);
    }
  std::vector<Raster*> stale;
  for (auto& [id, r] : rasters_)
    if (!r->ready && !r->requested && !r->failed && r->groups.empty() && r->lastFrame + kForgetFrames < frame_)
      stale.push_back(r.get());
  for (Raster* r : stale) Forget(*r);
}

SpriteCache::Stats SpriteCache::stats() const {
  Stats s;
  s.rasterised = rasterised_;
  s.rasterisedHere = rasterisedHere_;
  s.readFromDisk = readFromDisk_;
  s.waited = waited_;
  s.drawnStandIn = standIns_;
  s.drawnMissing = missing_;
  s.evicted = evicted_;
  s.bytes = bytes_;
  s.peakBytes = peakBytes_;
  return s;
}

size_t SpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [id, r] : rasters_) {
    n += r->texture != nullptr;
    if (r->cellTextures)
      for (const sdl::Texture& t : r->cellTextures->textures) n += t != nullptr;
  }
  return n;
}

}  // namespace eng
