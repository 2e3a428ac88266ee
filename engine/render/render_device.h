// The SDL side of the render system: the window or offscreen surface, the
// SDL renderer, output sizes and reading the frame back. Internal to the
// render module.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {

struct RenderSystem::Device {
  sdl::Window window;
  sdl::Renderer renderer;
  sdl::Surface target;  ///< the offscreen frame; null for a window
  bool videoStarted = false;

  /// A resizable high-DPI window and its renderer: the SDL render driver
  /// named `renderer`, or for "" the accelerated one, unless OpenGL is a
  /// software rasteriser here (then SDL's software renderer). Throws
  /// std::runtime_error.
  static std::unique_ptr<Device> OpenWindow(const std::string& title, int width, int height,
                                            const std::string& renderer);
  /// A software renderer drawing into an RGBA surface; no video driver used.
  static std::unique_ptr<Device> OpenOffscreen(int width, int height);
  ~Device();

  /// The SDL pixel format of the window or the offscreen frame when it has
  /// 8 bits a channel, else SDL_PIXELFORMAT_RGB888.
  uint32_t PixelFormat() const;
  /// The first 32-bit format with alpha the renderer keeps textures in; 0
  /// when it names none.
  uint32_t AlphaTextureFormat() const;
  /// Drawable pixels, and drawable pixels per window point.
  void OutputSize(int* width, int* height, float* density) const;
  /// Sends queued drawing to the target (offscreen) or the screen (window).
  void Present();
  /// The SDL renderer's name ("software", "opengl", ...).
  std::string RendererName() const;
  /// Saves what the renderer holds now as PNG.
  bool SavePng(const std::string& path, std::string* error);
};

}  // namespace eng
