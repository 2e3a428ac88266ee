// DartBullet: a straight shot through everything but enemies; the darts of
// one burst fan out one above the other.
#pragma once

#include "engine/core/math.h"
#include "level/bullets/bullet.h"

class DartBullet : public Bullet {
  GAME_BEHAVIOUR(DartBullet, Bullet)
 public:
  /// Vertical spacing of the darts of one burst, and the first one's offset in spacings.
  static constexpr float kFanSpacing = 0.6f;
  static constexpr float kFanStart = 0.4f;

  float velocityX = 15;
  eng::Vec3 velocity{};

  static void DescribeFields(eng::FieldList<DartBullet>& f);
  void Fire(int direct, int index, int id) override;
  /// Goes away at once while the level runs (level data may call it).
  void Destroy();
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
