// EnemyReindeed: the reindeer. It walks and turns; when the hero comes
// within range it bolts away from him at attack speed. Its antlers make a
// stomp hurt (the hero is still thrown off); a hornless one is squashed.
#pragma once

#include "enemies/chasing_enemy.h"

class EnemyReindeed : public ChasingEnemy {
  GAME_BEHAVIOUR(EnemyReindeed, ChasingEnemy)
 public:
  bool hasHorn = true;  ///< horned: a stomp hurts the hero

  static void DescribeFields(eng::FieldList<EnemyReindeed>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  bool StompHurts() const override { return hasHorn; }

 protected:
  void Tick(LevelSession& game, float dt) override;
  int chaseFacing() const override { return -1; }
};
