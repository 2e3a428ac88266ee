// EnemyCloud: the cloud that hunts the hero inside its own stretch of the
// level. While he is between its two area markers it hovers a little to his
// right, speeding up gently and braking hard, never leaving the stretch, and
// every `periodAddEnemy` seconds it drops a copy of its passenger, which
// lands the way that kind lands from a cloud. Outside the stretch it stops.
#pragma once

#include <string>

#include "enemies/enemy.h"

class EnemyCloud : public Enemy {
  GAME_BEHAVIOUR(EnemyCloud, Enemy)
 public:
  float maxVelocity = 5;      ///< units/s along x
  float acceleration = 60;    ///< units/s^2 toward the target; braking is 10 times this
  float periodAddEnemy = 5;   ///< s between two drops
  std::string enemy;          ///< template of the dropped passenger
  float offSetPlayerX = 3;    ///< it hovers this far right of the hero
  eng::ObjectRef startArea;   ///< left end of its stretch
  eng::ObjectRef endArea;     ///< right end of its stretch
  eng::Vec3 _velocity{};
  float _time = 0;
  float _startX = 0, _endX = 0;

  EnemyCloud();
  static void DescribeFields(eng::FieldList<EnemyCloud>& f);

  void Walk() override;
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override;

 protected:
  void FirstFrame() override;
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  void Chase(float heroX, float dt);
  void DropPassenger();
};
