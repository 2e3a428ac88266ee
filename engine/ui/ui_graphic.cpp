// Drawing of the UI graphics: images (stretched, filled, aspect-fitted or
// plain panels) and texts (lines, alignment).
#include "engine/ui/ui_graphic.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace eng {

// Turns a widget's rect, scale and tint into canvas calls. UiImage checks that something would
// show, then Paint picks one of the nine-sliced, celled, filled or plain ways to draw;
// ListPictureUses goes through the same Paint, so the recorded sizes match the drawn ones. UiText
// centres its block of lines in the rect and sends the shadow, then the text, through DrawLines.
ENGINE_DEFINE_BEHAVIOUR(UiGraphic)
ENGINE_DEFINE_BEHAVIOUR(UiImage)
ENGINE_DEFINE_BEHAVIOUR(UiText)

void UiGraphic::DescribeFields(FieldList<UiGraphic>& f) {
  f.add("color", &UiGraphic::color).add("raycastTarget", &UiGraphic::raycastTarget);
}

void UiImage::DescribeFields(FieldList<UiImage>& f) {
  f.add("picture", &UiImage::picture)
      .add("fillAmount", &UiImage::fillAmount)
      .add("fillMethod", &UiImage::fillMethod)
      .add("preserveAspect", &UiImage::preserveAspect)
      .add("borderLeft", &UiImage::borderLeft)
      .add("borderTop", &UiImage::borderTop)
      .add("borderRight", &UiImage::borderRight)
      .add("borderBottom", &UiImage::borderBottom)
      .add("borderScale", &UiImage::borderScale)
      .add("inCells", &UiImage::inCells);
}

void UiImage::Draw(Canvas& canvas, const UiDrawArgs& args) {
  Color c = color * args.tint;
  float fill = Clamp01(fillAmount);
  if (c.a <= 0 || fill <= 0 || args.rect.w <= 0 || args.rect.h <= 0) return;
  if (picture.empty()) {
    canvas.FillRect(args.rect, c);
    return;
  }
  Paint(canvas, args, picture, c, fill);
}

void UiImage::ListPictureUses(Canvas& recorder, const UiDrawArgs& args, const std::vector<std::string>& alternates) {
  // An empty rect has no size to record, so nothing is listed for it, unlike a faded or unfilled
  // image.
  if (args.rect.w <= 0 || args.rect.h <= 0) return;
  // Faded out or empty now, it may show later: listed as if shown.
  const float fill = fillAmount > 0 ? Clamp01(fillAmount) : 1.f;
  if (!picture.empty()) Paint(recorder, args, picture, Color{1, 1, 1, 1}, fill);
  for (const std::string& p : alternates) Paint(recorder, args, p, Color{1, 1, 1, 1}, fill);
}

void UiImage::Paint(Canvas& canvas, const UiDrawArgs& args, const std::string& pic, Color c, float fill) {
  PixelRect r = args.rect;
  if (preserveAspect) {
    Vec2 natural = engine().render().sprites().NaturalSize(pic);
    if (natural.x > 0 && natural.y > 0) {
      // The tighter axis decides: a 200 x 100 picture in a 300 x 300 rect gets fit 1.5, so it is
      // drawn 300 x 150, 75 pixels below the rect's top.
      float fit = std::min(r.w / natural.x, r.h / natural.y);
      float w = natural.x * fit, h = natural.y * fit;
      r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
  }
  SliceInsets border{borderLeft, borderTop, borderRight, borderBottom};
  if (fill >= 1 && border.Any()) {
    Vec2 natural = engine().render().sprites().NaturalSize(pic);
    // One scale, the vertical one, serves both axes so that corners keep their proportions when
    // the widget is scaled unevenly.
    SliceLayout slices = LayoutNineSlice(r, natural, border, borderScale * args.scale.y);
    for (const SlicePiece& piece : slices.pieces) canvas.DrawSpriteRegion(pic, slices.rasterSize, piece.uv, piece.rect, c);
    // No pieces, as when the natural size is unknown, falls through to drawing the picture whole.
    if (!slices.pieces.empty()) return;
  }
  if (fill >= 1 && inCells && args.rotationDeg == 0) canvas.DrawSpriteInCells(pic, r, c);
  else if (fill < 1) canvas.DrawSpriteFilled(pic, r, c, fill, fillMethod);
  else canvas.DrawSprite(pic, r, c, args.rotationDeg);
}

void UiText::DescribeFields(FieldList<UiText>& f) {
  f.add("text", &UiText::text)
      .add("fontSize", &UiText::fontSize)
      .add("alignment", &UiText::alignment)
      .add("bold", &UiText::bold)
      .add("lineSpacing", &UiText::lineSpacing)
      .add("outlineColor", &UiText::outlineColor)
      .add("outlineWidth", &UiText::outlineWidth)
      .add("shadowOffset", &UiText::shadowOffset)
      .add("shadowColor", &UiText::shadowColor);
}

void UiText::Draw(Canvas& canvas, const UiDrawArgs& args) {
  Color c = color * args.tint;
  float px = fontSize * args.scale.y;
  if (c.a <= 0 || text.empty() || px <= 0) return;
  // A trailing newline counts as one more empty line and so shifts the text up by half an advance.
  size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  float advance = px * lineSpacing;
  // The block of lines is centred vertically: the first line's top sits half
  // the block's height above the rect's middle.
  float lineHeight = canvas.MeasureText(text.substr(0, text.find('\n')), px, bold).y;
  // An empty first line may measure as zero, so the font size stands in for its height.
  if (lineHeight <= 0) lineHeight = px;
  // Three lines with an advance of 24 and a line height of 22 make a block of 70, which starts 15
  // pixels below the top of a 100 pixel rect.
  float blockHeight = advance * static_cast<float>(lines - 1) + lineHeight;
  // Only the anchor point is chosen here; the canvas gets the alignment too and places each line
  // relative to that point.
  Vec2 origin{alignment == TextAlign::Left    ? args.rect.x
              : alignment == TextAlign::Right ? args.rect.x + args.rect.w
                                              : args.rect.x + args.rect.w / 2,
              args.rect.y + (args.rect.h - blockHeight) / 2};

  // Shadow and outline fade with the text itself.
  const Color fade{1, 1, 1, c.a};
  // The offset is in reference pixels with y up, so a positive y lifts the shadow on the screen.
  Vec2 shadow{shadowOffset.x * args.scale.x, -shadowOffset.y * args.scale.y};
  if ((shadow.x != 0 || shadow.y != 0) && shadowColor.a > 0)
    DrawLines(canvas, origin + shadow, advance, shadowColor * fade, px, 0);
  const float outline = outlineColor.a > 0 ? outlineWidth * args.scale.y : 0;
  DrawLines(canvas, origin, advance, c, px, outline);
}

// Empty lines draw nothing but still advance y, which keeps the line count in step with the one
// Draw centred by.
void UiText::DrawLines(Canvas& canvas, Vec2 origin, float advance, Color c, float px, float outlinePx) {
  float y = origin.y;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      const std::string line = text.substr(start, end - start);
      if (outlinePx > 0) canvas.DrawOutlinedText(line, {origin.x, y}, px, c, outlineColor, outlinePx, alignment, bold);
      else canvas.DrawText(line, {origin.x, y}, px, c, alignment, bold);
    }
    y += advance;
    // After the last line this lands one past the text's size, which ends the loop.
    start = end + 1;
  }
}

}  // namespace eng
