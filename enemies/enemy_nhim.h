// EnemyNhim: the hedgehog. It walks like the mushroom, but its spines make
// a stomp hurt the hero (who is still thrown off it). A cloud may drop it:
// it falls, and walks once it lands.
#pragma once

#include "enemies/enemy.h"

class EnemyNhim : public Enemy {
  GAME_BEHAVIOUR(EnemyNhim, Enemy)
 public:
  bool _falling = false;  ///< dropped by a cloud and not yet landed

  EnemyNhim();
  static void DescribeFields(eng::FieldList<EnemyNhim>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }
  void RunFromCloud() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
};
