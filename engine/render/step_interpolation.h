// StepInterpolation: draws an object that moves in physics steps smoothly.
// Physics steps run at 50 Hz and frames at 60 Hz or more, so an object moved
// only in steps would be drawn where the last step left it: about one frame
// in six would repeat and the next jump twice as far while the camera
// scrolls. With this behaviour on it, the object (and its children) are drawn
// at the position interpolated between its last two steps, by how far the
// frame has come towards the next step: a steady motion is drawn steadily at
// any frame rate, one step behind. Only the drawing moves (a draw offset on
// the object): physics, triggers and game code read the true position.
//
// Teleports must not be smeared across a frame: call Snap() after one (or
// ShiftBy() for a jump that changes nothing on screen). A change of parent
// snaps by itself, in a step or between a step and the frame's drawing, as
// does enabling. Motion made in frame ticks is drawn where it is.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

class StepInterpolation : public Behaviour {
  ENGINE_BEHAVIOUR(StepInterpolation, Behaviour)
 public:
  static void DescribeFields(FieldList<StepInterpolation>&) {}

  /// From now on the object is drawn where it is (after a teleport).
  void Snap();
  /// The object jumped by `localDelta` and looks the same after it (a
  /// periodic strip wrapping round): it goes on being drawn smoothly from
  /// the place it jumped to.
  void ShiftBy(Vec2 localDelta);

  void OnEnable() override;
  void OnDisable() override;

  // --- driven by the render system around each physics step and frame -------
  void BeforeStep();
  void AfterStep();
  /// `alpha`: how far the frame is from the last step to the next (0 to 1).
  void Blend(float alpha);

 private:
  Vec2 from_, to_;  // local positions at the start and the end of the last step
  const GameObject* parentAtStep_ = nullptr;
};

}  // namespace eng
