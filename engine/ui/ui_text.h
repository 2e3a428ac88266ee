// UiText: one or more lines of UTF-8 text ('\n' breaks lines) in its widget's
// rect, aligned left, centred or right and centred vertically. The font size
// is in reference pixels, so it scales with the screen like the layout. An
// outline and a drop shadow keep it readable on any background.
#pragma once

#include <string>

#include "engine/ui/ui_graphic.h"

namespace eng {

class UiText : public UiGraphic {
  ENGINE_BEHAVIOUR(UiText, UiGraphic)
 public:
  std::string text;
  float fontSize = 40;                     ///< reference pixels (1080-high layout)
  TextAlign alignment = TextAlign::Center;  ///< 0 left, 1 centre, 2 right
  bool bold = false;
  /// Line advance as a multiple of the font size.
  float lineSpacing = 1.2f;
  /// Outline around the glyphs; width in reference pixels, 0 for none.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  /// Drop shadow offset in reference pixels (x right, y up; {0, 0} for none).
  Vec2 shadowOffset{0, 0};
  Color shadowColor{0, 0, 0, 0.5f};

  UiText() { raycastTarget = false; }  // labels let pointers through to what is under them
  static void DescribeFields(FieldList<UiText>& f);
  void Draw(Canvas& canvas, const UiDrawArgs& args) override;

 private:
  /// Draws every line once, the first line's anchor at `origin` (pixels),
  /// each next one `advance` pixels lower.
  void DrawLines(Canvas& canvas, Vec2 origin, float advance, Color c, float px, float outlinePx);
};

}  // namespace eng
