// Which SDL renderer a window gets. On a machine without a GPU, OpenGL is a
// software rasteriser (Mesa's llvmpipe, softpipe or swrast): SDL's default
// OpenGL renderer then costs about ten times the CPU of SDL's own software
// renderer, dozens of threads and a hundred megabytes, so the software
// renderer is chosen instead. A name given by the player (a setting or
// --renderer) is used as it is. Internal to the render module.
#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace eng {

/// True when `glRendererName` (the GL_RENDERER string) names a software
/// rasteriser.
bool IsSoftwareGl(std::string_view glRendererName);

/// True when OpenGL on this display can only be software, judged without
/// making a GL context (which alone would load the rasteriser): forced by
/// Mesa's variables, or an X server or Wayland session with no direct
/// rendering to a GPU.
bool OpenGlIsSoftwareHere(SDL_Window* window, std::string* why);

/// The GL_RENDERER string of the current GL context; "" without one.
std::string CurrentGlRenderer();

}  // namespace eng
