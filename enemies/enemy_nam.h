// EnemyNam: the mushroom, the plainest walker. It walks, turns at markers
// and at other enemies, and a stomp squashes it flat.
#pragma once

#include "enemies/enemy.h"

class EnemyNam : public Enemy {
  GAME_BEHAVIOUR(EnemyNam, Enemy)
 public:
  EnemyNam();
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
};
