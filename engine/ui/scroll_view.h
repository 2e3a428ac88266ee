// ScrollView: a viewport widget whose content child is dragged by a pointer,
// horizontally and/or vertically, and coasts on after the pointer lifts,
// slowing down. The content never leaves a gap at the viewport's edges (an
// axis where the content is smaller than the viewport does not move). What
// the content draws, and where it takes pointers, is clipped to the viewport.
//
// A press on a button inside the content still clicks when the pointer lifts
// without moving; once it has moved `dragThreshold` reference pixels the
// pointer drags the content and the button lets go without a click.
//
// The content's position is its UiRect's anchoredPosition, in reference
// pixels; the normalised position is 0..1 per axis, 0 with the content's left
// (or bottom) edge at the viewport's left (or bottom) edge.
#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace eng {

class UiRect;

class ScrollView : public Behaviour {
  ENGINE_BEHAVIOUR(ScrollView, Behaviour)
 public:
  /// Below this speed coasting stops, reference pixels per second.
  static constexpr float kStopSpeed = 10;

  /// The moved child; unset: the first child with a UiRect.
  ObjectRef content;
  bool horizontal = true;
  bool vertical = true;
  /// Coast on after a drag.
  bool inertia = true;
  /// Share of the coasting speed left after one second (0..1).
  float decelerationRate = 0.135f;
  /// Reference pixels a pointer moves before it drags.
  float dragThreshold = 12;
  /// Clip the content's drawing and hits to the viewport.
  bool clipContent = true;
  /// Called with the normalised position after every move.
  std::function<void(Vec2)> onValueChanged;

  static void DescribeFields(FieldList<ScrollView>& f);

  UiRect* contentRect() const;
  Vec2 contentPosition() const;
  /// Moves the content there, kept inside the scroll range.
  void SetContentPosition(Vec2 position);
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 normalized);
  /// Scrolls so `target` (a widget inside the content) sits as near the
  /// viewport's centre as the scroll range allows.
  void CenterOn(const UiRect& target);
  /// Reference pixels per second, y up.
  Vec2 velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }
  /// Ends the coasting (and forgets a drag in progress).
  void StopMovement();

  void Update() override;
  void OnDisable() override { StopMovement(); }

 private:
  /// The content positions allowed on each axis, reference pixels.
  struct Range {
    Vec2 min, max;
  };
  bool ComputeRange(Range& out, Vec2& viewScale) const;
  /// Moves by `delta` reference pixels (clamped); returns the move made.
  Vec2 MoveBy(Vec2 delta);
  void BeginTracking();
  void Track(float dt);
  void Coast(float dt);

  bool tracking_ = false;  // a pointer went down on the viewport and is still down
  bool dragging_ = false;  // ... and has moved far enough to drag
  int pointerId_ = -1;
  Vec2 startPixels_, lastPixels_;
  Vec2 velocity_;
};

}  // namespace eng
