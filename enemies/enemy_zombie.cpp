// EnemyZombie: the zombie (see the header).
#include "enemies/enemy_zombie.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

// Plays its own run animation before the shared chasing walk and follows each base tick with
// ChaseTick.
GAME_DEFINE_BEHAVIOUR(EnemyZombie)

void EnemyZombie::Walk() {
  PlayAnim("ZombieRun");
  ChasingEnemy::Walk();
}

void EnemyZombie::Tick(LevelSession& game, float dt) {
  ChasingEnemy::Tick(game, dt);
  ChaseTick(game);
}
