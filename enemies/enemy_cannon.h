// EnemyCannon: a fixed cannon that fires a cannonball the way it faces
// every few seconds while the hero is near it, and stops as soon as he
// leaves. Nothing harms it and touching it does nothing.
#pragma once

#include <string>

#include "enemies/enemy.h"

class EnemyCannon : public Enemy {
  GAME_BEHAVIOUR(EnemyCannon, Enemy)
 public:
  std::string bullet;         ///< the cannonball template
  eng::ObjectRef firePos;     ///< the muzzle
  float distanceToFire = 30;  ///< the hero's reach along x that starts it (units)
  float distanceToFireY = 8;  ///< and along y
  float timeToFire = 3;       ///< s between shots, and before the first
  bool firing = false;

  static void DescribeFields(eng::FieldList<EnemyCannon>& f);
  bool SideTouchHurts() const override { return false; }

  void Run() override;
  void EnemyHitBullet(int) override {}
  bool EnemyDie(int) override { return false; }
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero&) override {}
  void PlayerCollision(LevelHero&) override {}
  void Move(float) override {}
  void FirstFrame() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  eng::Routine FireRoutine();
  bool loggedTemplate_ = false;
};
