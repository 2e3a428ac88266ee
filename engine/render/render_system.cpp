/*
 * Picks a backend, owns the device, caches and canvas built on it, and draws frames from the
 * drawables and cameras that behaviours register as plain pointers. RenderFrame times and paces a
 * frame around DrawFrame, which sorts the visible drawables, clears if needed, then paints world,
 * overlay and debug overlay. The pointers are not owned, so each object must be removed before it
 * dies. The engine loop calls the physics step hooks and BlendSteps, which pass straight to the
 * registered interpolations.
 */
#include "engine/render/render_system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/debug/debug_overlay.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_canvas.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/step_interpolation.h"
#include "engine/render/text_cache.h"

namespace eng {
namespace {
constexpr double kWindowFramePeriod = 1.0 / 60;  // seconds; the window shows no more frames than the game ticks
const char* const kMainCameraTag = "MainCamera";

// Steady clock, so a change of the system time cannot upset frame timing or pacing.
uint64_t MonotonicNs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine, const EngineConfig& config) : engine_(engine) {
  // Rendering off wins over headless: with render false the backend is Null whatever headless
  // says.
  backend_ = !config.render ? Backend::Null : config.headless ? Backend::Offscreen : Backend::Window;
  width_ = std::max(1, config.width);
  height_ = std::max(1, config.height);
  if (backend_ == Backend::Window) device_ = Device::OpenWindow(config.title, width_, height_, config.renderer);
  if (backend_ == Backend::Offscreen) device_ = Device::OpenOffscreen(width_, height_);
  SDL_Renderer* renderer = device_ ? device_->renderer.get() : nullptr;
  SpriteCache::Options sprites;
  sprites.diskFolder = config.rasterCacheDir;
  sprites.diskLimitBytes = config.rasterCacheLimitMb << 20;
  // Megabytes become bytes by the shift. Without a setting, a 1280x720 configuration gets 12 *
  // 1280 * 720 * 4 = 44236800 bytes; the 64-bit factor keeps the product from overflowing. Later
  // resizes do not change it.
  sprites.memoryBudgetBytes = config.spriteMemoryMb > 0
                                  ? config.spriteMemoryMb << 20
                                  : kSpriteMemoryScreens * uint64_t{static_cast<uint32_t>(width_)} *
                                        static_cast<uint32_t>(height_) * 4;
  sprites.workerThreads = config.rasterThreads;
  sprites_ = std::make_unique<SpriteCache>(config.dataDir, renderer, sprites);
  if (device_) {
    sprites_->SetOpaqueFormat(device_->PixelFormat());
    sprites_->SetAlphaFormat(device_->AlphaTextureFormat());
  }
  if (backend_ == Backend::Window) pacer_ = std::make_unique<FramePacer>(kWindowFramePeriod);
  texts_ = std::make_unique<TextCache>(renderer);
  if (renderer) canvas_ = std::make_unique<SdlCanvas>(renderer, *sprites_, *texts_);
  else canvas_ = std::make_unique<NullCanvas>();
  // Must come last: RefreshSize passes the size on to canvas_, which has to exist by then.
  RefreshSize();
}

RenderSystem::~RenderSystem() {
  // Textures belong to the renderer: free them before it goes.
  canvas_.reset();
  texts_.reset();
  sprites_.reset();
  device_.reset();
}

SDL_Window* RenderSystem::window() const { return device_ ? device_->window.get() : nullptr; }

std::string RenderSystem::rendererName() const { return device_ ? device_->RendererName() : ""; }

Canvas& RenderSystem::canvas() { return *canvas_; }

void RenderSystem::RefreshSize() {
  if (device_) device_->OutputSize(&width_, &height_, &density_);
  // The else branch casts unchecked, relying on the constructor making no canvas but these two
  // kinds.
  if (auto* c = dynamic_cast<SdlCanvas*>(canvas_.get())) c->SetSize(width_, height_);
  else static_cast<NullCanvas*>(canvas_.get())->SetSize(width_, height_);
}

// A non-zero drawSeq_ marks a drawable as registered, which is why nextSeq_ starts at 1. Adding
// twice does nothing; removing and adding again gives a new, higher number, so it then draws after
// its equals.
void RenderSystem::AddDrawable(WorldDrawable* d) {
  if (!d || d->drawSeq_) return;
  d->drawSeq_ = nextSeq_++;
  drawables_.push_back(d);
}

void RenderSystem::RemoveDrawable(WorldDrawable* d) {
  if (!d || !d->drawSeq_) return;
  d->drawSeq_ = 0;
  // The last entry fills the gap, so nothing is shifted: removing B from A, B, C, D leaves A, D,
  // C. The lost order is harmless, as SortWorld orders by drawSeq_.
  auto it = std::find(drawables_.rbegin(), drawables_.rend(), d);
  if (it == drawables_.rend()) return;
  *it = drawables_.back();
  drawables_.pop_back();
}

void RenderSystem::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

// Keeps the order of the remaining cameras, unlike RemoveDrawable, because mainCamera falls back
// to the front one.
void RenderSystem::RemoveCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

void RenderSystem::AddInterpolated(StepInterpolation* s) {
  if (std::find(interpolated_.begin(), interpolated_.end(), s) == interpolated_.end()) interpolated_.push_back(s);
}

void RenderSystem::RemoveInterpolated(StepInterpolation* s) {
  interpolated_.erase(std::remove(interpolated_.begin(), interpolated_.end(), s), interpolated_.end());
}

void RenderSystem::BeforePhysicsStep() {
  for (StepInterpolation* s : interpolated_) s->BeforeStep();
}

void RenderSystem::AfterPhysicsStep() {
  for (StepInterpolation* s : interpolated_) s->AfterStep();
}

void RenderSystem::BlendSteps(float alpha) {
  for (StepInterpolation* s : interpolated_) s->Blend(alpha);
}

Camera* RenderSystem::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->gameObject().CompareTag(kMainCameraTag)) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::CollectPictureUses(PictureUses& out) const {
  Camera* cam = mainCamera();
  if (!cam) return;
  const CameraView view = cam->view();
  // Hidden drawables are asked too, in no draw order, and through view() rather than the
  // drawView() used for frames.
  for (WorldDrawable* d : drawables_) d->ListPictureUses(view, out);
}

void RenderSystem::RenderFrame() {
  // Counted before the null backend returns, so its frames count too; the first frame is therefore
  // number 1 in the test below.
  ++framesDrawn_;
  if (!device_) return;
  const uint64_t t0 = MonotonicNs();
  // A window's first frame waits for its pictures (made on the workers
  // meanwhile) so it is shown whole; later frames never wait.
  if (backend_ == Backend::Window) sprites_->SetWaitForRasters(framesDrawn_ == 1);
  sprites_->BeginFrame();
  sprites_->BeginGathering();
  DrawFrame();
  // The second pass repeats everything, so the overlay painter can run twice in one frame and must
  // not count its calls as frames.
  if (sprites_->FinishGathering()) DrawFrame();  // with every picture it lacked
  device_->Present();
  const uint64_t t1 = MonotonicNs();
  // Measured before the pacer's sleep, which is thus left out.
  lastFrameMs_ = static_cast<double>(t1 - t0) / 1e6;
  if (pacer_) {
    const double wait = pacer_->WaitBeforeNextFrame(static_cast<double>(t1) / 1e9);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

void RenderSystem::DrawFrame() {
  RefreshSize();
  SDL_Renderer* r = device_->renderer.get();
  SDL_RenderSetClipRect(r, nullptr);
  Camera* cam = mainCamera();
  // Sorting comes before clearing because the test below looks at the first sorted drawable.
  // Without a camera sorted_ may be stale, but it is not read.
  if (cam) SortWorld();
  // A first drawable that paints every pixel (a backdrop) makes clearing
  // the screen a wasted fill of it.
  if (!cam || sorted_.empty() || !sorted_.front().drawable->coversScreen()) {
    Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
    auto ch = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
    SDL_SetRenderDrawColor(r, ch(bg.r), ch(bg.g), ch(bg.b), 255);
    SDL_RenderClear(r);
  }
  if (cam) DrawWorld();
  if (overlay_) {
    overlay_(*canvas_);
    // A clip the painter left set would otherwise cut the debug overlay.
    SDL_RenderSetClipRect(r, nullptr);
  }
  if (engine_.debugOverlay().enabled()) {
    // Through the view the world was drawn with, so outlines sit on their pictures.
    const CameraView view = cam ? cam->drawView() : CameraView{};
    engine_.debugOverlay().Draw(*canvas_, cam ? &view : nullptr, density_);
  }
}

void RenderSystem::SortWorld() {
  // Keys first: z walks the object's parents, so read it once per drawable.
  sorted_.clear();
  for (WorldDrawable* d : drawables_)
    if (d->drawVisible()) sorted_.push_back({d->drawLayer(), d->drawOrder(), d->drawZ(), d->drawSeq_, d});
  // Layer decides first, then order, then depth: with equal layer and order, z 5 is painted before
  // z 2. Sequence numbers are unique, so there are no ties and equal objects do not swap between
  // frames.
  std::sort(sorted_.begin(), sorted_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // far (large z) first
    return a.seq < b.seq;
  });
}

// Needs a main camera, dereferenced unchecked, and a fresh SortWorld; DrawFrame ensures both.
void RenderSystem::DrawWorld() {
  DrawContext ctx;
  ctx.renderer = device_->renderer.get();
  ctx.view = mainCamera()->drawView();
  ctx.sprites = sprites_.get();
  ctx.texts = texts_.get();
  for (const DrawItem& item : sorted_) item.drawable->Draw(ctx);
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath, std::string* error) {
  if (!device_) {
    if (error) *error = "the null renderer draws no frames (run with rendering on)";
    return false;
  }
  // A window's back buffer is undefined after presenting: draw the frame again
  // (nothing has changed since) and read it before presenting.
  if (device_->window) DrawFrame();
  // Offscreen, the target surface still holds the last frame, so it is saved without drawing
  // again.
  return device_->SavePng(pngPath, error);
}

}  // namespace eng
