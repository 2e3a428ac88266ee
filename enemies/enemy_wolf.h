// EnemyWolf: the wolf. It prowls slowly; within range it runs at the hero
// at twice the animation rate, through the markers a shell would pass. A
// hero who jumps over it is followed only half a second later.
#pragma once

#include "enemies/chasing_enemy.h"

class EnemyWolf : public ChasingEnemy {
  GAME_BEHAVIOUR(EnemyWolf, ChasingEnemy)
 public:
  /// Seconds an attacking wolf keeps running after the hero passed it.
  static constexpr float kTurnDelaySeconds = 0.5f;
  float delayTimeChangeDirect = 0;  ///< seconds since the delayed turn was asked
  bool willChangeDirect = false;    ///< a delayed turn is pending

  static void DescribeFields(eng::FieldList<EnemyWolf>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& /*hero*/) override { Squash("Death"); }
  void ChangeDirect(EnemyChangeDirect* marker) override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnAttackStart() override;
  void OnAttackEnd() override { Walk(); }
  void WhileAttacking(float dt) override;
};
