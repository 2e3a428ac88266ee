#include "engine/render/render_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/blend_fill.h"
#include "engine/render/renderer_choice.h"

namespace eng {

namespace {

// A window drawn in software shows its frames through the platform's own
// framebuffer (shared memory on X11), not through an OpenGL texture: on a
// machine without a GPU that texture costs a second software rasteriser
// (4 ms a 1280x720 frame). It does not wait for the display's refresh; the
// render system's pacer holds it to 60 frames a second. The
// SDL_FRAMEBUFFER_ACCELERATION variable still decides when it is set.
void PreferNativeFramebuffer() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

sdl::Renderer CreateSoftware(SDL_Window* window) {
  PreferNativeFramebuffer();
  return sdl::Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// The render driver called `name`; null (logged) when SDL has none of that name.
sdl::Renderer CreateNamed(SDL_Window* window, const std::string& name) {
  if (SDL_strcasecmp(name.c_str(), "software") == 0) return CreateSoftware(window);
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name.c_str()) == 0)
      return sdl::Renderer(SDL_CreateRenderer(window, i, SDL_RENDERER_PRESENTVSYNC));
  }
  std::string known;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0) known += std::string(known.empty() ? "" : ", ") + info.name;
  }
  LogError("Render: no renderer called \"" + name + "\" (there are: " + known + "); choosing one");
  return nullptr;
}

}  // namespace

std::unique_ptr<RenderSystem::Device> RenderSystem::Device::OpenWindow(const std::string& title, int width,
                                                                       int height, const std::string& renderer) {
  auto d = std::make_unique<Device>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  d->videoStarted = true;
  auto openWindow = [&] {
    d->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!d->window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  };
  openWindow();
  if (!renderer.empty()) d->renderer = CreateNamed(d->window.get(), renderer);
  // SDL_RENDER_DRIVER, when set, is the player's choice as much as a setting.
  const char* driverVariable = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosenByVariable = driverVariable && *driverVariable;
  if (!d->renderer && chosenByVariable && SDL_strcasecmp(driverVariable, "software") == 0)
    d->renderer = CreateSoftware(d->window.get());
  std::string why;
  if (!d->renderer && !chosenByVariable && OpenGlIsSoftwareHere(d->window.get(), &why)) {
    LogInfo("Render: OpenGL would be a software rasteriser here (" + why + "); SDL's software renderer draws");
    d->renderer = CreateSoftware(d->window.get());
  }
  if (!d->renderer) {
    d->renderer.reset(SDL_CreateRenderer(d->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // An accelerated renderer that turns out to run on a software OpenGL.
    const std::string gl = d->renderer && !chosenByVariable ? CurrentGlRenderer() : "";
    if (IsSoftwareGl(gl)) {
      LogInfo("Render: OpenGL here is " + gl + "; SDL's software renderer draws");
      d->renderer.reset();
      d->window.reset();  // a window made for OpenGL keeps it
      openWindow();
      d->renderer = CreateSoftware(d->window.get());
    }
  }
  if (!d->renderer) {
    LogInfo(std::string("Render: no accelerated renderer (") + SDL_GetError() + "), using software");
    d->renderer = CreateSoftware(d->window.get());
  }
  if (!d->renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(d->renderer.get(), SDL_BLENDMODE_BLEND);
  return d;
}

std::string RenderSystem::Device::RendererName() const {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.name ? info.name : "";
}

std::unique_ptr<RenderSystem::Device> RenderSystem::Device::OpenOffscreen(int width, int height) {
  auto d = std::make_unique<Device>();
  d->target.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!d->target) throw std::runtime_error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
  d->renderer.reset(SDL_CreateSoftwareRenderer(d->target.get()));
  if (!d->renderer) throw std::runtime_error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
  SetFramebufferTarget(d->renderer.get(), d->target.get());
  SDL_SetRenderDrawBlendMode(d->renderer.get(), SDL_BLENDMODE_BLEND);
  return d;
}

RenderSystem::Device::~Device() {
  // The renderer draws into the target and the window: it goes first, and
  // all three before the video subsystem stops.
  if (target) SetFramebufferTarget(renderer.get(), nullptr);
  renderer.reset();
  target.reset();
  window.reset();
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t RenderSystem::Device::PixelFormat() const {
  const uint32_t format = target ? target->format->format : SDL_GetWindowPixelFormat(window.get());
  // Pictures keep 8 bits a channel even on a screen with fewer.
  if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format)) return format;
  return SDL_PIXELFORMAT_RGB888;
}

uint32_t RenderSystem::Device::AlphaTextureFormat() const {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) return 0;
  // The software renderer blends a picture into the screen many times
  // faster when both keep their colours in the same byte order: prefer the
  // format with alpha that matches the screen's.
  auto sameOrder = [](Uint32 a, Uint32 b) {
    int bpp = 0;
    Uint32 ra = 0, ga = 0, ba = 0, aa = 0, rb = 0, gb = 0, bb = 0, ab = 0;
    return SDL_PixelFormatEnumToMasks(a, &bpp, &ra, &ga, &ba, &aa) && SDL_PixelFormatEnumToMasks(b, &bpp, &rb, &gb, &bb, &ab) &&
           ra == rb && ga == gb && ba == bb;
  };
  const Uint32 screen = PixelFormat();
  Uint32 first = 0;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 f = info.texture_formats[i];
    if (SDL_BYTESPERPIXEL(f) != 4 || !SDL_ISPIXELFORMAT_ALPHA(f) || SDL_ISPIXELFORMAT_FOURCC(f)) continue;
    if (sameOrder(f, screen)) return f;
    if (!first) first = f;
  }
  return first;
}

void RenderSystem::Device::OutputSize(int* width, int* height, float* density) const {
  if (target) {
    *width = target->w;
    *height = target->h;
    *density = 1;
    return;
  }
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer.get(), &pw, &ph);
  SDL_GetWindowSize(window.get(), &ww, &wh);
  *width = pw;
  *height = ph;
  *density = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
}

void RenderSystem::Device::Present() { SDL_RenderPresent(renderer.get()); }

bool RenderSystem::Device::SavePng(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  SDL_RenderFlush(renderer.get());
  if (target) {
    if (IMG_SavePNG(target.get(), path.c_str()) != 0) return fail(std::string("cannot write PNG: ") + IMG_GetError());
    return true;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) return fail("no drawable area");
  const sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return fail(SDL_GetError());
  bool ok = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  std::string why = ok ? "" : std::string("cannot read the frame: ") + SDL_GetError();
  if (ok && IMG_SavePNG(s.get(), path.c_str()) != 0) {
    ok = false;
    why = std::string("cannot write PNG: ") + IMG_GetError();
  }
  return ok ? true : fail(why);
}

}  // namespace eng
