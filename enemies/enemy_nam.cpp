// EnemyNam: the mushroom (see the header).
#include "enemies/enemy_nam.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyNam)

EnemyNam::EnemyNam() {
  // Both fields are inherited, so they are set in the body: an initialiser list cannot name a
  // base's members.
  liftAtStart = 0.5f;
  settlesWhileReady = true;
}

void EnemyNam::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
}

void EnemyNam::PlayerJumpOnTop(LevelHero&) { Squash("Die"); }
