/*
 * Switches the render system's window between windowed and desktop fullscreen, reading the current
 * mode from SDL's window flags instead of keeping a copy.
 */
#include "engine/render/window_mode.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace eng {

bool SetFullscreen(RenderSystem& render, bool on) {
  SDL_Window* window = render.window();
  if (!window) return false;
  if (IsFullscreen(render) == on) return true;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogError(std::string("Window: cannot switch ") + (on ? "to fullscreen: " : "to a window: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool IsFullscreen(const RenderSystem& render) {
  SDL_Window* window = render.window();
  // The desktop fullscreen flag includes the SDL_WINDOW_FULLSCREEN bit, so this test sees both
  // kinds.
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace eng
