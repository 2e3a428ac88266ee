// EnemyZombie: the zombie. It shambles and turns; within range it lurches at
// the hero at attack speed with the same shuffle. A stomp squashes it, but a
// star it carries stays buried with it.
#pragma once

#include "enemies/chasing_enemy.h"

class EnemyZombie : public ChasingEnemy {
  GAME_BEHAVIOUR(EnemyZombie, ChasingEnemy)
 public:
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& /*hero*/) override { Squash("ZombieDie", /*releaseStar=*/false); }

 protected:
  void Tick(LevelSession& game, float dt) override;
};
