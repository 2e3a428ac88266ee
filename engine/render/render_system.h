// RenderSystem: draws each frame through the main camera, then the overlay,
// then the engine's debug overlay while it is on.
// Three backends, chosen from the engine config:
//   window    (headless=false, render=true): a resizable, high-DPI aware SDL
//             window with an accelerated vsync renderer, software otherwise,
//             its frames held to at most 60 a second (FramePacer);
//   offscreen (headless=true,  render=true): a software renderer drawing into
//             an RGBA surface of the configured size, no video driver needed;
//   null      (render=false): draws nothing; sizes are the configured ones.
// Sizes are pixels of the drawable area; pixelDensity() is drawable pixels
// per window point (2 on a typical high-DPI screen).
// Objects moved in physics steps are drawn between their last two steps
// (StepInterpolation); the world is drawn through the camera's drawn place.
//
// Pictures not ready as they are drawn are waited for offscreen (frames stay
// whole and repeatable) and in a window's first frame: such a frame is drawn
// once to gather what it lacks, which the workers make side by side, and
// again to be shown. After it a window never waits for a raster (see
// SpriteCache).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/picture_use.h"

struct SDL_Window;

namespace eng {

class Engine;
struct EngineConfig;
class Camera;
class WorldDrawable;
class SpriteCache;
class TextCache;
class FramePacer;
class StepInterpolation;

class RenderSystem {
 public:
  enum class Backend { Window, Offscreen, Null };
  /// The sprite cache's default memory budget, in full screens of 32-bit
  /// pixels: a level's prepared pictures take about eight.
  static constexpr uint64_t kSpriteMemoryScreens = 12;

  /// Throws std::runtime_error when the window or renderer cannot be made.
  RenderSystem(Engine& engine, const EngineConfig& config);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// Draws the frame: clear with the main camera's background, every visible
  /// renderer of both scenes in draw order, then the overlay painter, then
  /// the debug overlay when it is on.
  void RenderFrame();
  /// Writes the last drawn frame as PNG. False with a reason when impossible.
  bool SaveScreenshot(const std::string& pngPath, std::string* error);

  Backend backend() const { return backend_; }
  bool hasWindow() const { return backend_ == Backend::Window; }
  /// The window for the input module; nullptr without one.
  SDL_Window* window() const;
  int width() const { return width_; }   ///< drawable pixels
  int height() const { return height_; }  ///< drawable pixels
  float pixelDensity() const { return density_; }
  /// The SDL renderer drawing ("software", "opengl", ...); "" for the null renderer.
  std::string rendererName() const;

  /// The first enabled camera tagged "MainCamera", else the first enabled one.
  Camera* mainCamera() const;
  /// Paints after the world each drawn frame (the null renderer calls it never).
  void SetOverlayPainter(OverlayPainter painter) { overlay_ = std::move(painter); }
  /// The canvas of this backend, for measuring text outside a frame.
  Canvas& canvas();
  SpriteCache& sprites() { return *sprites_; }
  TextCache& texts() { return *texts_; }

  uint64_t framesDrawn() const { return framesDrawn_; }
  /// Milliseconds the last frame took to draw and present, without the wait
  /// for the display; 0 on the null renderer.
  double lastDrawMs() const { return lastFrameMs_; }

  // --- registration, by the render behaviours while they are enabled ------
  void AddDrawable(WorldDrawable* d);
  void RemoveDrawable(WorldDrawable* d);
  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  void AddInterpolated(StepInterpolation* s);
  void RemoveInterpolated(StepInterpolation* s);
  size_t drawableCount() const { return drawables_.size(); }
  /// What every registered drawable would ask the sprite cache for through
  /// the main camera now (nothing without one).
  void CollectPictureUses(PictureUses& out) const;

  // --- motion smoothing, driven by the engine loop ------------------------
  /// Around each physics step: the poses of the objects drawn interpolated.
  void BeforePhysicsStep();
  void AfterPhysicsStep();
  /// Before drawing: `alpha` is how far this frame is from the last physics
  /// step to the next (0 to 1). Runs with every backend, the null one too.
  void BlendSteps(float alpha);

 private:
  struct Device;
  void RefreshSize();
  void DrawFrame();
  void SortWorld();
  void DrawWorld();

  Engine& engine_;
  Backend backend_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<FramePacer> pacer_;  // window only
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<Canvas> canvas_;
  int width_ = 0, height_ = 0;
  float density_ = 1;
  OverlayPainter overlay_;
  std::vector<WorldDrawable*> drawables_;
  struct DrawItem {
    int layer, order;
    float z;
    uint64_t seq;
    WorldDrawable* drawable;
  };
  std::vector<DrawItem> sorted_;  // scratch, reused every frame
  std::vector<Camera*> cameras_;
  std::vector<StepInterpolation*> interpolated_;
  uint64_t nextSeq_ = 1;
  uint64_t framesDrawn_ = 0;
  double lastFrameMs_ = 0;    // cost of the previous frame's drawing
};

}  // namespace eng
