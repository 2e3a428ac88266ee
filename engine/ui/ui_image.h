// UiImage: a picture (SVG or PNG under the data folder) stretched over its
// widget's rect, or a plain coloured panel when it has no picture. A fill
// amount below 1 shows only part of it, as a progress bar or a dial. With
// border insets the picture is drawn nine-sliced: its corners keep their size
// and only the edges and the centre stretch (panels, pills, buttons).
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
  /// Nine-slice borders in picture units (the picture's own width and height);
  /// all 0 stretches the whole picture. Ignored while filling (fillAmount < 1).
  float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
  /// Reference pixels per picture unit of border (0.5 draws the corners at
  /// half the picture's size).
  float borderScale = 1;
  /// Drawn cut into cells (Canvas::DrawSpriteInCells): for a large picture
  /// mostly clear or of one colour, such as a faint board behind a list.
  bool inCells = false;

  static void DescribeFields(FieldList<UiImage>& f);
  void Draw(Canvas& canvas, const UiDrawArgs& args) override;
  void ListPictureUses(Canvas& recorder, const UiDrawArgs& args, const std::vector<std::string>& alternates) override;

 private:
  void Paint(Canvas& canvas, const UiDrawArgs& args, const std::string& pic, Color c, float fill);
};

}  // namespace eng
