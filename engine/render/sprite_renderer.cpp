/*
 * Draws one picture on a quad placed by the object's matrix and pivot, and tells the sprite cache
 * ahead of time which rasters such drawing would ask for. Draw projects the quad, drops it when
 * off screen, then lets DrawTiled take it if the raster exceeds the screen; otherwise it draws a
 * single texture from the cache. ListPictureUses makes the same choice of size and tiles without
 * drawing, and Prefetch hands its list to the cache. Both paths must agree on detail, bucket size
 * and flips, or the rasters made ahead are not the ones drawn.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(SpriteRenderer)

void SpriteRenderer::DescribeFields(FieldList<SpriteRenderer>& f) {
  f.add("sprite", &SpriteRenderer::sprite).add("size", &SpriteRenderer::size).add("pivot", &SpriteRenderer::pivot);
  f.add("color", &SpriteRenderer::color).add("flipX", &SpriteRenderer::flipX).add("flipY", &SpriteRenderer::flipY);
  f.add("sortingLayer", &SpriteRenderer::sortingLayer).add("sortingOrder", &SpriteRenderer::sortingOrder);
  f.add("visible", &SpriteRenderer::visible).add("rasterDetail", &SpriteRenderer::rasterDetail);
}

// Registers a raw pointer to this object, which OnDisable has to take back.
void SpriteRenderer::OnEnable() { engine().render().AddDrawable(this); }
void SpriteRenderer::OnDisable() { engine().render().RemoveDrawable(this); }

float SpriteRenderer::drawZ() const { return gameObject().position().z; }

Vec2 SpriteRenderer::worldSize() const { return WorldSizeOf(sprite); }

// A size with either component set is used as it stands. Otherwise the height is 1 and the width
// follows the picture: 200x100 gives {2, 1}. A picture without height gives a unit square, which
// avoids dividing by zero.
Vec2 SpriteRenderer::WorldSizeOf(const std::string& picture) const {
  if (size.x != 0 || size.y != 0) return size;
  Vec2 natural = engine().render().sprites().NaturalSize(picture);
  if (natural.y <= 0) return {1, 1};
  return {natural.x / natural.y, 1};
}

// All four corners are transformed because rotation can make any of them the extreme: a unit
// square turned by 45 degrees has a box about 1.41 wide.
Rect SpriteRenderer::bounds() const {
  Vec2 s = worldSize();
  Affine2 m = gameObject().worldMatrix();
  Vec2 lo{-pivot.x * s.x, -pivot.y * s.y}, hi{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
  Vec2 c[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Prefetch(const std::vector<std::string>& pictures) {
  if (size.x == 0 && size.y == 0) return;
  const Camera* cam = engine().render().mainCamera();
  if (!cam) return;
  std::vector<std::string> others;
  for (const std::string& p : pictures)
    if (p != sprite) others.push_back(p);
  PictureUses uses;
  ListPictureUses(cam->view(), uses, others);
  engine().render().sprites().Prefetch(uses);
}

namespace {
// Seen through `view`, the quad of a picture `s` units wide and high about
// the pivot, and the raster pixels drawing it asks for.
ScreenQuad QuadOf(const CameraView& view, const Affine2& world, Vec2 s, Vec2 pivot) {
  // Corners relative to the pivot: a size of {2, 1} with the pivot at 0.5, 0.5 runs from {-1,
  // -0.5} to {1, 0.5}.
  Vec2 lo{-pivot.x * s.x, -pivot.y * s.y}, hi{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
  return ProjectLocalRect(view, world, lo, hi);
}

bool LargerThanScreen(Vec2 raster, float screenWidth, float screenHeight) {
  return raster.x > screenWidth || raster.y > screenHeight;
}
}  // namespace

void SpriteRenderer::ListPictureUses(const CameraView& view, PictureUses& out,
                                     const std::vector<std::string>& pictures) const {
  SpriteCache& cache = engine().render().sprites();
  // The lower bound keeps a zero or negative detail from asking for an empty raster; at 0.25, a
  // quad 1000 pixels wide asks for 250.
  const float detail = std::clamp(rasterDetail, 0.05f, 1.f);
  const Affine2 world = gameObject().worldMatrix();
  for (const std::string& p : pictures) {
    if (p.empty()) continue;
    const ScreenQuad quad = QuadOf(view, world, WorldSizeOf(p), pivot);
    const Vec2 pixels = quad.PixelExtent() * detail;
    // The tiling test uses the bucket's size, not the requested pixels, just as DrawTiled does, so
    // both choose alike.
    const Vec2 raster = cache.BucketRasterSize(p, pixels);
    if (!LargerThanScreen(raster, view.screenWidth, view.screenHeight)) {
      out.push_back({p, pixels, PictureUse::Fit::Bucket, false, {}});
      continue;
    }
    UvRect uv;
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    PixelRect part = VisibleRasterPart(quad, raster, uv, view.screenWidth, view.screenHeight);
    // Ask takes an empty part to mean the whole raster, so passing one on would request every
    // tile. One pixel gives only tile 0, 0.
    if (part.w <= 0 || part.h <= 0) part = {0, 0, 1, 1};  // off the screen now: its first tile and preview
    out.push_back({p, raster, PictureUse::Fit::Tiles, false, part});
  }
}

void SpriteRenderer::ListPictureUses(const CameraView& view, PictureUses& out) {
  ListPictureUses(view, out, {sprite});
}

// Returns false only when the raster fits the screen and Draw should use a single texture; true
// means the picture is dealt with, even if nothing was drawn.
bool SpriteRenderer::DrawTiled(DrawContext& ctx, const ScreenQuad& quad, Vec2 pixels) {
  const Vec2 raster = ctx.sprites->BucketRasterSize(sprite, pixels);
  if (!LargerThanScreen(raster, ctx.view.screenWidth, ctx.view.screenHeight)) return false;
  UvRect uv;
  if (flipX) std::swap(uv.u0, uv.u1);
  if (flipY) std::swap(uv.v0, uv.v1);
  const PixelRect part = VisibleRasterPart(quad, raster, uv, ctx.view.screenWidth, ctx.view.screenHeight);
  if (part.w <= 0 || part.h <= 0) return true;
  // Kept between calls to reuse its storage; GetTiles clears it before filling it.
  static thread_local std::vector<SpriteCache::TileDraw> pieces;
  ctx.sprites->GetTiles(sprite, static_cast<int>(raster.x), static_cast<int>(raster.y), part, false, false, pieces);
  for (const SpriteCache::TileDraw& piece : pieces)
    if (piece.texture)
      DrawQuad(ctx.renderer, piece.texture, SubQuad(quad, raster, uv, piece.area),
               {piece.uv.u0, piece.uv.v0, piece.uv.u1, piece.uv.v1}, color);
  return true;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  const ScreenQuad quad = QuadOf(ctx.view, gameObject().drawMatrix(), worldSize(), pivot);
  // Tested before the cache is asked for anything, so a picture out of view does not cause rasters
  // to be made.
  if (quad.OffScreen(ctx.view.screenWidth, ctx.view.screenHeight)) return;
  const float detail = std::clamp(rasterDetail, 0.05f, 1.f);
  const Vec2 pixels = quad.PixelExtent() * detail;
  if (DrawTiled(ctx, quad, pixels)) return;
  SDL_Texture* tex = ctx.sprites->Get(sprite, pixels);
  if (!tex) return;
  UvRect uv;
  if (flipX) std::swap(uv.u0, uv.u1);
  if (flipY) std::swap(uv.v0, uv.v1);
  DrawQuad(ctx.renderer, tex, quad, uv, color);
}

}  // namespace eng
