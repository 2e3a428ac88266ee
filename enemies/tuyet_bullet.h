// TuyetBullet: the snowball (or mud ball) a snowman or an earth man throws:
// an arc under full gravity that only the hero stops.
#pragma once

#include "enemies/enemy_projectile.h"

class TuyetBullet : public EnemyProjectile {
  GAME_BEHAVIOUR(TuyetBullet, EnemyProjectile)
 public:
  static void DescribeFields(eng::FieldList<TuyetBullet>& f);
  void Fire(int direct);
};
