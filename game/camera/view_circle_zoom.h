// ViewCircleZoom: the iris transition, a dark screen with a round hole that
// closes ("ZoomIn") or opens ("ZoomOut") on a target, used for scene-like cuts
// (start of a level, restart, leaving). It stays centred on its target: an
// object of the level where it stands, a widget (a dialog) where it is drawn
// on the screen, seen through the main camera.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

namespace eng {
class SpriteAnimator;
}

class ViewCircleZoom : public BaseBehaviour {
  GAME_BEHAVIOUR(ViewCircleZoom, BaseBehaviour)
 public:
  static constexpr const char* kClosing = "ZoomIn";
  static constexpr const char* kOpening = "ZoomOut";
  /// Playback speeds of the two animations.
  static constexpr float kHighSpeed = 1, kLowSpeed = 0.5f;

  /// The object whose SpriteAnimator has the "ZoomIn" and "ZoomOut" states; "" is this object.
  eng::ObjectRef animator;
  /// The object the iris stays centred on.
  eng::ObjectRef target;

  static void DescribeFields(eng::FieldList<ViewCircleZoom>& f);

  void SetTarget(eng::GameObject* obj) { target.target.Reset(obj); }
  /// Plays the closing at speed 1 when highSpeed, else 0.5.
  void ZoomIn(bool highSpeed);
  /// Plays the opening at speed 1 when highSpeed, else 0.5.
  void ZoomOut(bool highSpeed);
  eng::SpriteAnimator* anim() const;
  /// The world point the hole is centred on now (the target's place).
  eng::Vec3 TargetPoint() const;

  void LateUpdate() override;

 private:
  void Play(const char* state, bool highSpeed);
};
