// EnemyRuaGai: the spiked turtle. It has no shell to hide in: it walks,
// turns, and hurts a hero who stomps it.
#pragma once

#include "enemies/enemy.h"

class EnemyRuaGai : public Enemy {
  GAME_BEHAVIOUR(EnemyRuaGai, Enemy)
 public:
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }
};
