// BreakPath: a piece of a broken brick. It flies off spinning, bounces on
// the ground a little lower each time, and after 5 s fades and goes back to
// the debris pool. In water it flies slower and spins a third as fast.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture_use.h"
#include "foundation/base_behaviour.h"
#include "level/ground_mover.h"
#include "level/hop_motion.h"

namespace eng {
class SpriteRenderer;
}

class BreakPath : public BaseBehaviour, public eng::PictureAlternates {
  GAME_BEHAVIOUR(BreakPath, BaseBehaviour)
 public:
  /// The normal look and the look in cave and water worlds.
  std::vector<std::string> sprites;
  /// Horizontal speed lost at each bounce, units/s.
  float friction = 0.05f;
  /// Spin, degrees per frame.
  float rotateSpeed = 1;
  bool inSea = false;
  bool running = false;
  /// The flight: velocity and the speed of the last hop, units/s.
  HopMotion motion;

  static constexpr float kLifeSeconds = 5;
  static constexpr float kFadeSeconds = 0.5f;
  /// Out of water a piece flies this much faster than it was thrown.
  static constexpr float kLandSpeedUp = 1.2f;

  static void DescribeFields(eng::FieldList<BreakPath>& f);

  /// Pool reuse: the world's look, at rest.
  void Reset();
  /// Throws the piece with (vx, vy), units/s.
  void RunBreak(float vx, float vy);
  void Update() override;
  /// Both looks, made ready before the level shows.
  void AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const override;

 protected:
  void OnCreate() override;

 private:
  void Step(float dt);
  void ReturnToPool();
  eng::SpriteRenderer* renderer_ = nullptr;
  GroundMover mover_;
  float spin_ = 0;  // degrees per frame
  float age_ = 0;   // seconds since RunBreak
};
