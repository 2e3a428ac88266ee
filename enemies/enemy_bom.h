// EnemyBom: the bomb. It stands still and does nothing until something
// touches it: the hero from any side (hurt unless he has star power, and
// not thrown off), a bullet, a shell, water. Then it explodes, shows its
// blast for a second and is gone.
#pragma once

#include "enemies/enemy.h"

class EnemyBom : public Enemy {
  GAME_BEHAVIOUR(EnemyBom, Enemy)
 public:
  /// The blast shows this long before the bomb is removed, s.
  static constexpr float kBlastSeconds = 1;
  eng::ObjectRef renderer;   ///< the bomb's picture
  eng::ObjectRef explosive;  ///< the blast, hidden until it goes off

  static void DescribeFields(eng::FieldList<EnemyBom>& f);
  void Walk() override;
  void PlayerCollision(LevelHero& hero) override;
  bool StompHurts() const override { return true; }
  bool SideTouchHurts() const override { return true; }
  bool EnemyDie(int directDie) override;

 protected:
  void Tick(LevelSession&, float) override {}
};
