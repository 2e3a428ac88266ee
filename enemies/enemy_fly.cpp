// EnemyFly: the bee (see the header).
#include "enemies/enemy_fly.h"

#include "audio/e_sound.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyFly)

EnemyFly::EnemyFly() { killSound = ESound::ENEMY_FLY_DIE; }

void EnemyFly::Walk() {
  PlayAnim("Fly");
  Enemy::Walk();
}

void EnemyFly::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  StopPatrol();
  // It falls from the velocity it flew with, not hopping away upside down.
  const eng::Vec3 velocity = currentVelocity, scale = gameObject().localScale();
  PlayAnim("Die", false);
  Enemy::EnemyDie(1);
  gameObject().SetLocalScale(scale);
  currentVelocity = velocity;
  StopAllRoutines();
}
