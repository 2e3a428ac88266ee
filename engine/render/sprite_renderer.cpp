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

void SpriteRenderer::OnEnable() { engine().render().AddDrawable(this); }
void SpriteRenderer::OnDisable() { engine().render().RemoveDrawable(this); }

float SpriteRenderer::drawZ() const { return gameObject().position().z; }

Vec2 SpriteRenderer::worldSize() const {
  if (size.x != 0 || size.y != 0) return size;
  Vec2 natural = engine().render().sprites().NaturalSize(sprite);
  if (natural.y <= 0) return {1, 1};
  return {natural.x / natural.y, 1};
}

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
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y}, hi{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
  const ScreenQuad quad = ProjectLocalRect(cam->view(), gameObject().worldMatrix(), lo, hi);
  const Vec2 pixels = quad.PixelExtent() * std::clamp(rasterDetail, 0.05f, 1.f);
  SpriteCache& cache = engine().render().sprites();
  for (const std::string& p : pictures)
    if (p != sprite) cache.Prefetch(p, pixels);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  Vec2 s = worldSize();
  Vec2 lo{-pivot.x * s.x, -pivot.y * s.y}, hi{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
  ScreenQuad quad = ProjectLocalRect(ctx.view, gameObject().drawMatrix(), lo, hi);
  if (quad.OffScreen(ctx.view.screenWidth, ctx.view.screenHeight)) return;
  const float detail = std::clamp(rasterDetail, 0.05f, 1.f);
  SDL_Texture* tex = ctx.sprites->Get(sprite, quad.PixelExtent() * detail);
  if (!tex) return;
  UvRect uv;
  if (flipX) std::swap(uv.u0, uv.u1);
  if (flipY) std::swap(uv.v0, uv.v1);
  DrawQuad(ctx.renderer, tex, quad, uv, color);
}

}  // namespace eng
