// Rendering: an SDL2 window renderer, an offscreen software renderer for
// headless screenshots, and a null renderer. (Filled in by the render module.)
#pragma once

#include <string>

namespace eng {

class Engine;
struct EngineConfig;

class RenderSystem {
 public:
  RenderSystem(Engine& engine, const EngineConfig& config);
  ~RenderSystem();
  /// Draws the frame: every visible renderer of both scenes through the camera.
  void RenderFrame();
  /// Writes the last drawn frame as PNG. False with a reason when impossible.
  bool SaveScreenshot(const std::string& pngPath, std::string* error);
  bool hasWindow() const { return false; }

 private:
  Engine& engine_;
};

}  // namespace eng
