// CircleZoomView: the iris of the menus, drawn over every widget: a dark
// screen with a round hole on a target widget that closes on it (ZoomIn, the
// way into a level) or opens from it (ZoomOut, the way back). The level has
// its own iris in the world; the map is made of widgets, so its iris is one.
// The hole is one picture drawn at the hole's size, the rest of the screen
// plain dark, so a closing iris costs a blit, not a new picture, each frame.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "engine/ui/ui_graphic.h"

class CircleZoomView : public eng::UiGraphic {
  ENGINE_BEHAVIOUR(CircleZoomView, eng::UiGraphic)
 public:
  /// Seconds a zoom takes at full speed (the level's iris: 7 frames at 8 a second).
  static constexpr float kFullSpeedSeconds = 0.875f;
  /// The hole picture: a square of `color`, a round hole of holeRatio times its side.
  std::string holePicture = "art/ui/controls/iris_0.svg";
  /// Radius of the hole over the picture's side.
  float holeRatio = 0.4f;
  /// Pixels the hole picture is rasterised at, whatever size it is drawn.
  float rasterSize = 512;
  /// The widget the hole is centred on (unset: the screen's centre).
  eng::ObjectRef target;

  CircleZoomView() {
    raycastTarget = true;  // a closing iris takes the taps
    color = eng::Color{0.102f, 0.071f, 0.031f, 1};  // the hole picture's dark
  }
  static void DescribeFields(eng::FieldList<CircleZoomView>& f);

  void SetTarget(eng::GameObject* widget) { target.target.Reset(widget); }
  /// Closes on the target: at full speed when highSpeed, else at half.
  void ZoomIn(bool highSpeed);
  /// Opens from the target.
  void ZoomOut(bool highSpeed);
  /// Covers the whole screen, no hole (a scene that opens its iris later).
  void Cover();
  /// 0 closed (all dark) .. 1 open (the hole past the screen's corners).
  float openness() const { return openness_; }
  bool zooming() const { return speed_ != 0; }

  void Update() override;
  void Draw(eng::Canvas& canvas, const eng::UiDrawArgs& args) override;

 private:
  float openness_ = 1;
  float speed_ = 0;  // openness per second, signed
};
