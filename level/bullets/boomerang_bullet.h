// BoomerangBullet: thrown out, slowed by its own pull back and brought home
// along the line to the hero; it flies on through the enemies it hits, so
// one it passed on the way out can be hit again on the way back.
#pragma once

#include "engine/core/math.h"
#include "level/bullets/bullet.h"

class BoomerangBullet : public Bullet {
  GAME_BEHAVIOUR(BoomerangBullet, Bullet)
 public:
  /// Caught by the hero this close on the way back (units).
  static constexpr float kCatchDistance = 1;

  float velocityX = 30;
  float gravityX = 60;  ///< the pull back, units/s^2
  bool isPush = false;  ///< flying outwards
  int direct = 1;
  /// Turns of its picture per second, for the spin.
  float spinDegreesPerSecond = 900;
  eng::Vec3 velocity{};

  static void DescribeFields(eng::FieldList<BoomerangBullet>& f);
  void Fire(int direct, int index, int id) override;
  /// Goes away at once while the level runs (level data may call it).
  void Destroy();
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
