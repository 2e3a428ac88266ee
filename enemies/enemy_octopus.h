// EnemyOctopus: the seahorse. It drifts, sinking slowly, for `timeIdle`
// seconds, then charges straight at the hero for `timeAttack` seconds, and
// again; it always faces him and never sinks into the bottom 50 pixels of
// the screen. Coming down on it hurts the hero.
#pragma once

#include "enemies/enemy.h"

class EnemyOctopus : public Enemy {
  GAME_BEHAVIOUR(EnemyOctopus, Enemy)
 public:
  float speed = 10;       ///< charging speed, units/s
  float timeIdle = 2;     ///< s of drifting
  float timeAttack = 0.5f;  ///< s of charging
  eng::ObjectRef bubbleBox;
  float _time = 0;
  bool _isIdle = true;
  bool _isAttack = false;
  float _startPosX = 0;
  bool inSea = true;
  bool move = false;      ///< has had its first awake frame

  static void DescribeFields(eng::FieldList<EnemyOctopus>& f);
  void Start() override;
  void Walk() override;
  /// Only its own turn to face the hero turns it, never a marker.
  void ChangeDirect(EnemyChangeDirect* marker) override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }
  void Move(float dt) override;

 protected:
  void FirstFrame() override;
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  void Swim(LevelSession& game, LevelHero& hero, float dt);
};
