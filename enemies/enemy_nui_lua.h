// EnemyNuiLua: a volcano that throws a lava rock out of its crater every few
// seconds once it is awake. Nothing harms it and touching it does nothing.
#pragma once

#include <string>

#include "enemies/enemy.h"

class EnemyNuiLua : public Enemy {
  GAME_BEHAVIOUR(EnemyNuiLua, Enemy)
 public:
  std::string bullet;        ///< the lava rock template
  float periodToFire = 3;    ///< s between rocks
  eng::ObjectRef bulletPos;  ///< the crater
  eng::ObjectRef smokeEffect;
  float time = 0;

  static void DescribeFields(eng::FieldList<EnemyNuiLua>& f);
  bool SideTouchHurts() const override { return false; }

  void EnemyHitBullet(int) override {}
  bool EnemyDie(int) override { return false; }
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero&) override {}
  void PlayerCollision(LevelHero&) override {}
  void Move(float) override {}
  void FirstFrame() override {}

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  bool loggedTemplate_ = false;
};
