// Drawing of the UI graphics: images (stretched, filled, aspect-fitted or
// plain panels) and texts (lines, alignment).
#include "engine/ui/ui_graphic.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace eng {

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
      .add("preserveAspect", &UiImage::preserveAspect);
}

void UiImage::Draw(Canvas& canvas, const UiDrawArgs& args) {
  Color c = color * args.tint;
  float fill = Clamp01(fillAmount);
  if (c.a <= 0 || fill <= 0 || args.rect.w <= 0 || args.rect.h <= 0) return;
  if (picture.empty()) {
    canvas.FillRect(args.rect, c);
    return;
  }
  PixelRect r = args.rect;
  if (preserveAspect) {
    Vec2 natural = engine().render().sprites().NaturalSize(picture);
    if (natural.x > 0 && natural.y > 0) {
      float fit = std::min(r.w / natural.x, r.h / natural.y);
      float w = natural.x * fit, h = natural.y * fit;
      r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
  }
  if (fill < 1) canvas.DrawSpriteFilled(picture, r, c, fill, fillMethod);
  else canvas.DrawSprite(picture, r, c, args.rotationDeg);
}

void UiText::DescribeFields(FieldList<UiText>& f) {
  f.add("text", &UiText::text)
      .add("fontSize", &UiText::fontSize)
      .add("alignment", &UiText::alignment)
      .add("bold", &UiText::bold)
      .add("lineSpacing", &UiText::lineSpacing);
}

void UiText::Draw(Canvas& canvas, const UiDrawArgs& args) {
  Color c = color * args.tint;
  float px = fontSize * args.scale.y;
  if (c.a <= 0 || text.empty() || px <= 0) return;
  size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  float advance = px * lineSpacing;
  // The block of lines is centred vertically: the first line's top sits half
  // the block's height above the rect's middle.
  float lineHeight = canvas.MeasureText(text.substr(0, text.find('\n')), px, bold).y;
  if (lineHeight <= 0) lineHeight = px;
  float blockHeight = advance * static_cast<float>(lines - 1) + lineHeight;
  float y = args.rect.y + (args.rect.h - blockHeight) / 2;
  float x = alignment == TextAlign::Left    ? args.rect.x
            : alignment == TextAlign::Right ? args.rect.x + args.rect.w
                                            : args.rect.x + args.rect.w / 2;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) canvas.DrawText(text.substr(start, end - start), {x, y}, px, c, alignment, bold);
    y += advance;
    start = end + 1;
  }
}

}  // namespace eng
