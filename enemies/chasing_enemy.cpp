// ChasingEnemy: the shared chase (see the header).
#include "enemies/chasing_enemy.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(ChasingEnemy)

void ChasingEnemy::DescribeFields(eng::FieldList<ChasingEnemy>& f) {
  f.add("attackVelocityX", &ChasingEnemy::attackVelocityX).add("offsetXToAttack", &ChasingEnemy::offsetXToAttack);
  f.add("inAttack", &ChasingEnemy::inAttack);
}

void ChasingEnemy::ChaseTick(LevelSession& game) {
  if (died || !game.LevelRunning() || !game.Hero()) return;
  // Only x counts, so a hero far above or below can still be in range.
  const bool inRange = std::fabs(HeroX() - gameObject().position().x) < offsetXToAttack;
  if (inRange) {
    // The first frame in range only enters the attack; WhileAttacking starts on the next one.
    if (chase_ == ChaseState::ATTACKING) WhileAttacking(engine().clock().deltaTime());
    else SetChase(ChaseState::ATTACKING);
  } else if (chase_ == ChaseState::ATTACKING) {
    // Guarded by the current state, so the walking speed is set once on leaving, not every frame
    // out of range.
    SetChase(ChaseState::WALKING);
  }
}

// Face comes before the attack speed is computed, because that speed takes its sign from direct.
// Returning to walking keeps the current direction and, unlike the attack, also resets the
// vertical speed.
void ChasingEnemy::SetChase(ChaseState next) {
  chase_ = next;
  inAttack = next == ChaseState::ATTACKING;
  if (next == ChaseState::ATTACKING) {
    OnAttackStart();
    Face(chaseFacing());
    // Only the horizontal speed: the vertical one stays with gravity.
    currentVelocity.x = attackVelocityX * direct;
  } else {
    currentVelocity = {walkVelocity.x * direct, walkVelocity.y, 0};
    OnAttackEnd();
  }
}
