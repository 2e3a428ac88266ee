// UiGraphic: the base of everything the UI draws on a widget's rect (images,
// texts). It carries the colour (so fades and buttons can tint it) and
// whether it catches pointers: a graphic that does blocks the widgets below
// it, and its nearest Button (on it or above it) receives the events.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/colorable.h"
#include "engine/render/canvas.h"

#include <string>
#include <vector>

namespace eng {

/// Where and how a graphic is drawn this frame.
struct UiDrawArgs {
  PixelRect rect;     ///< the widget's rect on the screen, pixels
  Vec2 scale;         ///< screen pixels per reference pixel (transform scales included)
  float rotationDeg;  ///< world rotation of the widget, counter-clockwise
  Color tint;         ///< multiplies the graphic's colour (disabled or pressed buttons)
};

inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class UiGraphic : public Behaviour, public Colorable {
  ENGINE_BEHAVIOUR(UiGraphic, Behaviour)
 public:
  Color color{};              ///< tint, alpha included
  bool raycastTarget = true;  ///< catches pointers (blocks widgets underneath)

  static void DescribeFields(FieldList<UiGraphic>& f);

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  virtual void Draw(Canvas& canvas, const UiDrawArgs& args) = 0;
  /// Draws into `recorder` what it would draw with `args` when shown, and
  /// the same with each of `alternates` in its picture's place: so its
  /// rasters can be made before it shows (the UI system's CollectPictureUses).
  virtual void ListPictureUses(Canvas& recorder, const UiDrawArgs& args, const std::vector<std::string>& alternates) {
    (void)recorder, (void)args, (void)alternates;
  }
};

}  // namespace eng
