// ChasingEnemy: the chase the worm, the wolf, the zombie and the reindeer
// share. While the hero is within `offsetXToAttack` along x it attacks: it
// faces the hero (the reindeer faces away and flees) and runs at
// `attackVelocityX`; once the hero is out of range it walks again. The test
// is strictly closer than the range, and a hero at exactly the enemy's x
// counts as on its left.
#pragma once

#include "enemies/enemy.h"

/// What a chasing kind is doing. SetChase performs the entry actions.
enum class ChaseState { WALKING, ATTACKING };

class ChasingEnemy : public Enemy {
  GAME_BEHAVIOUR(ChasingEnemy, Enemy)
 public:
  float attackVelocityX = 5;  ///< running speed while attacking (fleeing), units/s
  float offsetXToAttack = 5;  ///< attack range: distance to the hero along x, units
  bool inAttack = false;      ///< attacking (ChaseState::ATTACKING)

  static void DescribeFields(eng::FieldList<ChasingEnemy>& f);
  ChaseState chase() const { return chase_; }

 protected:
  /// Runs the chase for this frame: after the base work, while the level
  /// runs, the hero exists and the enemy is alive.
  void ChaseTick(LevelSession& game);
  void SetChase(ChaseState next);
  /// +1 attacks toward the hero, -1 flees from it.
  virtual int chaseFacing() const { return 1; }
  /// The kind's own part of entering each state (animations, a delayed turn).
  virtual void OnAttackStart() {}
  virtual void OnAttackEnd() {}
  /// Each frame of an attack while the hero stays in range.
  virtual void WhileAttacking(float /*dt*/) {}

 private:
  ChaseState chase_ = ChaseState::WALKING;
};
