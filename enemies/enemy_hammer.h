// EnemyHammer: the crusher. It waits up, drops until it lands, waits down,
// rises back at three times its speed and snaps to where it started, over
// and over, awake or not. Nothing harms it; a stomp or a touch hurts the
// hero (star power only keeps him safe from it).
#pragma once

#include "enemies/enemy.h"

class EnemyHammer : public Enemy {
  GAME_BEHAVIOUR(EnemyHammer, Enemy)
 public:
  /// It rises this many times faster than walkVelocity.y.
  static constexpr float kRiseRatio = 3;
  /// Home again within this distance of its start (units).
  static constexpr float kSnapDistance = 0.2f;

  float timeWaitingForFall = 2;
  float timeWaitingForUp = 2;
  eng::Vec3 startPos{};
  bool isUp = true, isDown = false, isMoveDown = false, isMoveUp = false;
  float time = 0;

  static void DescribeFields(eng::FieldList<EnemyHammer>& f);
  bool StompHurts() const override { return true; }

  void EnemyHitBullet(int) override {}
  bool EnemyDie(int) override { return false; }
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  void FirstFrame() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
};
