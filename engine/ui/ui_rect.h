// UiRect: the anchored layout of a widget. Sizes and offsets are reference
// pixels of a 1920x1080 layout that the UI system scales to the screen by
// matching its height, so a widget keeps its size on any aspect ratio and
// only the horizontal room changes (4:3 to 21:9).
//
// Layout space follows the usual anchored-layout convention: x to the right,
// y UP, (0, 0) the lower-left corner of the parent rect. anchorMin/anchorMax
// pick a region of the parent (equal: a point), sizeDelta adds to that
// region's size, pivot is the widget's own point (0..1 from lower-left) that
// sits at anchoredPosition from the anchors' reference point. The parent is
// the nearest ancestor with a UiRect, else the screen (or its safe area).
//
// The object's transform also counts: localPosition (x, y) adds to
// anchoredPosition in reference pixels, localScale scales the widget and its
// children about the pivot, localRotation turns the pictures drawn on it. So
// move, scale and fade tweens work on widgets as on any object.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace eng {

class UiRect : public Behaviour {
  ENGINE_BEHAVIOUR(UiRect, Behaviour)
 public:
  Vec2 anchorMin{0.5f, 0.5f};    ///< 0..1 of the parent, lower-left of the anchor region
  Vec2 anchorMax{0.5f, 0.5f};    ///< 0..1 of the parent, upper-right of the anchor region
  Vec2 pivot{0.5f, 0.5f};        ///< 0..1 of this rect, from its lower-left
  Vec2 anchoredPosition{0, 0};   ///< reference pixels from the anchors to the pivot, y up
  Vec2 sizeDelta{100, 100};      ///< reference pixels added to the anchor region's size
  /// For a root widget (no UiRect above it): lay out inside the screen's safe
  /// area (notches, rounded corners) instead of the whole screen.
  bool useSafeArea = false;
  /// For a root widget: higher draws later (on top) and is hit first.
  int sortOrder = 0;

  static void DescribeFields(FieldList<UiRect>& f);

  /// Stretches over the whole parent (anchors 0..1, no size delta, no offset).
  void StretchToParent();

  /// This widget's rectangle on the screen now, in pixels (origin top-left).
  PixelRect screenRect() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// The result of laying one rect out: its pixel rect and the scale (screen
/// pixels per reference pixel, transform scales included) its children use.
struct UiLayoutResult {
  PixelRect pixels;
  Vec2 scale;
};

/// Lays `rect` out inside `parent` (pixels, origin top-left) where one
/// reference pixel is `parentScale` screen pixels.
UiLayoutResult LayoutUiRect(const UiRect& rect, const PixelRect& parent, Vec2 parentScale);

}  // namespace eng
