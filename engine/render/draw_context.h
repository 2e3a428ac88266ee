// What a WorldDrawable gets to draw with: the SDL renderer, the camera's
// projection and the picture and text caches. Internal to the render module;
// SDL types stay forward-declared so the behaviours' headers stay light.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SpriteCache;
class TextCache;

struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  CameraView view;
  SpriteCache* sprites = nullptr;
  TextCache* texts = nullptr;
};

/// Texture coordinates of a quad: u0,v0 top-left and u1,v1 bottom-right of
/// the picture; swap them to mirror.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// Four screen points of a quad in the order top-left, top-right,
/// bottom-right, bottom-left of the picture.
struct ScreenQuad {
  Vec2 p[4];
  bool OffScreen(float width, float height) const;
  /// Length in pixels of the top edge and of the left edge.
  Vec2 PixelExtent() const;
};

/// Projects a local rectangle (lower-left `min`, upper-right `max`, in the
/// object's local units) through the object's world matrix and the camera.
ScreenQuad ProjectLocalRect(const CameraView& view, const Affine2& world, Vec2 min, Vec2 max);

/// The part of a raster of `rasterSize` pixels that quad `q` (showing it
/// with `uv`) puts on a `screenWidth` x `screenHeight` screen, in raster
/// pixels; empty when none of it shows.
PixelRect VisibleRasterPart(const ScreenQuad& q, Vec2 rasterSize, UvRect uv, float screenWidth, float screenHeight);
/// Where `area` (raster pixels) of a raster of `rasterSize` lands when quad
/// `q` shows the raster with `uv`: the quad of that piece alone.
ScreenQuad SubQuad(const ScreenQuad& q, Vec2 rasterSize, UvRect uv, const PixelRect& area);

/// Draws a textured quad (or a plain one when `texture` is null), tinted.
void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, UvRect uv, Color tint);

/// Readies a texture for the next draw: its colour and alpha mods (0..255)
/// and its blend mode, which is off for an opaque picture unless the draw is
/// `translucent`. Only what differs is set: on the software renderer every
/// change makes SDL choose the texture's blitter again.
void UseTexture(SDL_Texture* texture, const uint8_t (&rgbaMod)[4], bool translucent);

}  // namespace eng
