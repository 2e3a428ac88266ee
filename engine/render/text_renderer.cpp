/*
 * Draws a block of text as a textured quad in the world. Draw() works out how large the text
 * appears on screen, asks the text cache for a texture of that size, converts its pixels back to
 * local units and projects the rectangle through the object's matrix. The object is registered
 * with the render system from OnEnable() to OnDisable().
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/text_cache.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(TextRenderer)

void TextRenderer::DescribeFields(FieldList<TextRenderer>& f) {
  f.add("text", &TextRenderer::text).add("fontSize", &TextRenderer::fontSize).add("color", &TextRenderer::color);
  f.add("alignment", &TextRenderer::alignment).add("bold", &TextRenderer::bold);
  f.add("sortingLayer", &TextRenderer::sortingLayer).add("sortingOrder", &TextRenderer::sortingOrder);
  f.add("visible", &TextRenderer::visible);
  f.add("outlineColor", &TextRenderer::outlineColor).add("outlineWidth", &TextRenderer::outlineWidth);
}

void TextRenderer::OnEnable() { engine().render().AddDrawable(this); }
void TextRenderer::OnDisable() { engine().render().RemoveDrawable(this); }

float TextRenderer::drawZ() const { return gameObject().position().z; }

void TextRenderer::Draw(DrawContext& ctx) {
  Affine2 world = gameObject().drawMatrix();
  // Rasterise at the on-screen size: the em in pixels along the object's y axis.
  float yScale = Vec2{world.c, world.d}.Length();
  // A font size of 0.5 on an object scaled by 2, at 100 pixels per unit, gives an em of 100
  // pixels.
  float emPixels = fontSize * yScale * ctx.view.pixelsPerUnit();
  if (emPixels < 1) return;
  int size = TextCache::QuantiseSize(emPixels);
  TextCache::Rendered r = ctx.texts->Get(text, size, bold, alignment);
  if (!r.texture) return;
  // Back to local units: the texture's pixels per em give its local size.
  float unitsPerPixel = fontSize / static_cast<float>(size);
  // Dividing by the rounded size keeps the text's world size nearly steady while the view zooms:
  // at font size 0.5 and 100 pixels, a texture 240 wide is 1.2 units.
  float w = static_cast<float>(r.width) * unitsPerPixel, h = static_cast<float>(r.height) * unitsPerPixel;
  // The anchor is the local origin: text 1.2 wide starts at 0, -0.6 or -1.2 for left, centre and
  // right.
  float left = alignment == TextAlign::Left ? 0.f : alignment == TextAlign::Center ? -w * 0.5f : -w;
  ScreenQuad quad = ProjectLocalRect(ctx.view, world, {left, -h * 0.5f}, {left + w, h * 0.5f});
  if (quad.OffScreen(ctx.view.screenWidth, ctx.view.screenHeight)) return;
  const float outline = outlineWidth * emPixels;
  if (outline > 0 && outlineColor.a > 0) {
    // Eight copies shifted on screen around the glyphs; under a pixel wide
    // the outline would only blur the text.
    constexpr float kDiagonal = 0.7071f;
    // The diagonals are shortened so that all eight copies lie equally far from the glyphs.
    const Vec2 ring[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                          {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
    Color c = outlineColor;
    c.a *= color.a;
    if (outline >= 1)
      for (const Vec2& d : ring) {
        ScreenQuad shifted = quad;
        // The shift is in screen pixels, so the outline keeps its width in all directions however
        // the object is turned or stretched.
        for (Vec2& p : shifted.p) p = p + d * outline;
        DrawQuad(ctx.renderer, r.texture, shifted, {}, c);
      }
  }
  // Drawn last, to cover the middle of the ring.
  DrawQuad(ctx.renderer, r.texture, quad, {}, color);
}

}  // namespace eng
