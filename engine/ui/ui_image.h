// UiImage: a picture (SVG or PNG under the data folder) stretched over its
// widget's rect, or a plain coloured panel when it has no picture. A fill
// amount below 1 shows only part of it, as a progress bar or a dial.
#pragma once

#include <string>

#include "engine/ui/ui_graphic.h"

namespace eng {

class UiImage : public UiGraphic {
  ENGINE_BEHAVIOUR(UiImage, UiGraphic)
 public:
  std::string picture;  ///< path under the data folder; "" fills the rect with the colour
  float fillAmount = 1;  ///< 0..1 of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;  ///< 0 horizontal, 1 vertical, 2 radial
  /// Fit the picture inside the rect keeping its own width:height, centred.
  bool preserveAspect = false;

  static void DescribeFields(FieldList<UiImage>& f);
  void Draw(Canvas& canvas, const UiDrawArgs& args) override;
};

}  // namespace eng
