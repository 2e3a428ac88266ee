// Telling a software OpenGL from a GPU's (see the header). The X11 check asks
// the server for the extensions a GPU driver brings (DRI3, DRI2, NV-GLX)
// through the libX11 SDL has loaded already, so nothing new is linked.
#include "engine/render/renderer_choice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for a negative char, which a
  // byte above 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An unset variable is false, and so is any other text, such as "0" or an empty string; case does
// not matter.
bool Truthy(const char* v) {
  if (!v) return false;
  const std::string s = Lower(v);
  return s == "1" || s == "true" || s == "yes" || s == "on";
}

// False alone does not mean that direct rendering is absent: `known` becomes true only once the
// server can really be asked, so a window that is not X11 or a library that fails to load leaves
// the question open.
bool X11HasDirectRendering(SDL_Window* window, bool* known) {
  *known = false;
  SDL_SysWMinfo info;
  // SDL reads this version to learn the struct's layout, so it must be set before
  // SDL_GetWindowWMInfo.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
  bool found = false;
  if (query) {
    *known = true;
    for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
      int opcode = 0, event = 0, error = 0;
      if (query(info.info.x11.display, ext, &opcode, &event, &error)) found = true;
    }
  }
  // Balances SDL_LoadObject; `query` must not be called after this.
  SDL_UnloadObject(x11);
  return found;
}

bool HasRenderNode() {
  std::error_code ec;
  // With `ec`, a missing /dev/dri gives an empty range and so false, instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace

// Matches a part of the name, ignoring case, so "llvmpipe (LLVM ...)" counts; OpenGlIsSoftwareHere
// also passes it a driver name from the environment.
bool IsSoftwareGl(std::string_view glRendererName) {
  const std::string name = Lower(glRendererName);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

// The environment is tested before the display is probed, and the first reason found wins. `why`
// may be null and is left untouched when the result is false.
bool OpenGlIsSoftwareHere(SDL_Window* window, std::string* why) {
  auto say = [&](const std::string& reason) {
    if (why) *why = reason;
    return true;
  };
  if (Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) return say("LIBGL_ALWAYS_SOFTWARE is set");
  if (const char* g = std::getenv("GALLIUM_DRIVER"); g && IsSoftwareGl(g))
    return say(std::string("GALLIUM_DRIVER is ") + g);
  // SDL returns null before video is initialised; the empty name then matches neither branch.
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (video == "x11") {
    bool known = false;
    if (!X11HasDirectRendering(window, &known) && known)
      return say("the X server offers no direct rendering (no DRI3, DRI2 or NV-GLX)");
  } else if (video == "wayland") {
    if (!HasRenderNode()) return say("no GPU render node under /dev/dri");
  }
  return false;
}

std::string CurrentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // glGetString needs a context current on the calling thread, so that is checked before the call.
  if (!get || !SDL_GL_GetCurrentContext()) return "";
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = get(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace eng
