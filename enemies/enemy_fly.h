// EnemyFly: the bee. It patrols the path the map generator gives it; a stomp
// stops it dead in the air and it drops out of the screen the way it was
// flying, right side up.
#pragma once

#include "enemies/path_patrol_enemy.h"

class EnemyFly : public PathPatrolEnemy {
  GAME_BEHAVIOUR(EnemyFly, PathPatrolEnemy)
 public:
  EnemyFly();
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
};
