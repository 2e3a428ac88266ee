// BlendFill: a translucent rectangle of one colour (a dialog's dim over
// the whole screen) blended straight into the window's framebuffer when the
// window is drawn by SDL's software renderer. SDL blends such a fill one
// colour channel at a time; this blends sixteen bytes at a step, to the
// same pixels.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

/// Blends `rgba` (alpha 1..254) over `x, y, w, h` (screen pixels) of the
/// window (or the offscreen target) `renderer` draws, after the drawing
/// queued so far. False, having done nothing, when the renderer is not a
/// window's software renderer nor one drawing into a named target.
bool BlendFillInFramebuffer(SDL_Renderer* renderer, float x, float y, float w, float h, const uint8_t (&rgba)[4]);

/// Names the surface a software renderer made for it draws into (an
/// offscreen target), so its fills blend there too; null forgets it.
void SetFramebufferTarget(SDL_Renderer* renderer, SDL_Surface* target);

/// The blend itself, on a 32-bit surface (exposed for tests), ignoring the
/// surface's clip: each channel
/// becomes channel * (255 - a) / 255 + colour * a / 255, each product
/// rounded as SDL rounds it; the alpha channel, if any, blends toward 255.
void BlendFillSurface(SDL_Surface* surface, int x, int y, int w, int h, const uint8_t (&rgba)[4]);

}  // namespace eng
