// TextRenderer: text placed in the world (labels, score pop-ups). Its
// object's position is the anchor: the left end, centre or right end of the
// text per `alignment`, vertically at the middle of the text block. The text
// follows the object's rotation and scale; `fontSize` is the font's em
// height in world units. An outline is the text drawn in the outline colour
// in a ring of copies under it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/colorable.h"
#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"

namespace eng {

class TextRenderer : public Behaviour, public Colorable, public WorldDrawable {
  ENGINE_BEHAVIOUR(TextRenderer, Behaviour)
 public:
  std::string text;                     ///< UTF-8; '\n' starts a new line
  float fontSize = 0.5f;                ///< world units
  Color color{};
  TextAlign alignment = TextAlign::Center;  ///< 0 left, 1 centre, 2 right in data
  bool bold = false;
  /// Outline around the glyphs, as wide as this share of the em (0: none),
  /// so the text reads on any background; it fades with the text.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  int sortingLayer = 0, sortingOrder = 0;
  bool visible = true;
  static void DescribeFields(FieldList<TextRenderer>& f);

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  void OnEnable() override;
  void OnDisable() override;

  int drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  float drawZ() const override;
  bool drawVisible() const override { return visible && !text.empty() && color.a > 0 && fontSize > 0; }
  void Draw(DrawContext& ctx) override;
};

}  // namespace eng
