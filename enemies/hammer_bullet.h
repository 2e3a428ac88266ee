// HammerBullet: the hammer or dart a turtle (or the boss) throws. A hammer
// flies an arc through walls and spins; a dart flies level and is gone at
// the first wall. Either is gone 50 units from where it was thrown.
#pragma once

#include "enemies/enemy_projectile.h"

class HammerBullet : public EnemyProjectile {
  GAME_BEHAVIOUR(HammerBullet, EnemyProjectile)
 public:
  /// Gone this far from where it was thrown, along x (units).
  static constexpr float kMaxRange = 50;

  float ratioGravity = 1;
  bool isDart = false;
  eng::Vec3 startPos{};
  /// Degrees a second a hammer's picture turns.
  float spinDegreesPerSecond = 720;

  static void DescribeFields(eng::FieldList<HammerBullet>& f);
  void Fire(int direct, bool dart);

 protected:
  void Fly(LevelSession& game, float dt) override;
  void OnOtherContact(eng::Collider& other) override;
  bool OutOfPlay() const override;
};
