// CannonBullet: the cannonball. It flies straight; a wall sends it back at a
// third of its speed and it drops, and the cannon's own base lets it pass.
#pragma once

#include "enemies/enemy_projectile.h"

class CannonBullet : public EnemyProjectile {
  GAME_BEHAVIOUR(CannonBullet, EnemyProjectile)
 public:
  /// The tag of the cannon's own base, which the ball passes.
  static constexpr const char* kOwnBaseTag = "CanonPlatformCollider";
  /// A wall sends it back at this fraction of its speed.
  static constexpr float kReboundRatio = 1.f / 3;

  CannonBullet() { velocity = {10, 0, 0}; }
  static void DescribeFields(eng::FieldList<CannonBullet>& f);
  void Fire(int direct);

 protected:
  void Fly(LevelSession& game, float dt) override;
  void OnOtherContact(eng::Collider& other) override;
};
