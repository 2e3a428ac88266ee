// EnemyWolf: the wolf (see the header).
#include "enemies/enemy_wolf.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

// Gives the chasing enemy a delayed turn: WhileAttacking notices that the hero is behind, counts
// the time and then calls ChangeDirect, which clears the request.
GAME_DEFINE_BEHAVIOUR(EnemyWolf)

namespace {
/// Animation rates: the prowl, and the run while attacking.
constexpr float kWalkAnimSpeed = 0.8f;
constexpr float kAttackAnimSpeed = 2;
}  // namespace

void EnemyWolf::DescribeFields(eng::FieldList<EnemyWolf>& f) {
  f.add("delayTimeChangeDirect", &EnemyWolf::delayTimeChangeDirect).add("willChangeDirect", &EnemyWolf::willChangeDirect);
}

void EnemyWolf::Walk() {
  PlayAnim("Move", true, kWalkAnimSpeed);
  ChasingEnemy::Walk();
}

void EnemyWolf::Tick(LevelSession& game, float dt) {
  ChasingEnemy::Tick(game, dt);
  ChaseTick(game);
}

void EnemyWolf::OnAttackStart() {
  PlayAnim("Attack", true, kAttackAnimSpeed);
  willChangeDirect = false;
}

void EnemyWolf::WhileAttacking(float dt) {
  if (willChangeDirect) {
    delayTimeChangeDirect += dt;
    // With dt at 0.25 the turn comes on the second call after the one that asked for it.
    if (delayTimeChangeDirect >= kTurnDelaySeconds) {
      ChangeDirect(nullptr);  // clears willChangeDirect
    }
    return;
  }
  const bool heroRight = HeroX() > gameObject().position().x;
  if ((heroRight && direct == -1) || (!heroRight && direct == 1)) {
    willChangeDirect = true;
    delayTimeChangeDirect = 0;
  }
}

void EnemyWolf::ChangeDirect(EnemyChangeDirect* marker) {
  willChangeDirect = false;
  // The pending turn is already dropped by now, so if the hero is still behind, WhileAttacking
  // asks again and the half second starts over.
  if (marker && marker->clearAble && inAttack) return;
  ChasingEnemy::ChangeDirect(marker);
}
