// UiText: one or more lines of UTF-8 text ('\n' breaks lines) in its widget's
// rect, aligned left, centred or right and centred vertically. The font size
// is in reference pixels, so it scales with the screen like the layout.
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

  UiText() { raycastTarget = false; }  // labels let pointers through to what is under them
  static void DescribeFields(FieldList<UiText>& f);
  void Draw(Canvas& canvas, const UiDrawArgs& args) override;
};

}  // namespace eng
