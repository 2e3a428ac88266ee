// EnemyReindeed: the reindeer (see the header).
#include "enemies/enemy_reindeed.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

// Makes a chasing enemy run from the hero, since chaseFacing returns -1, and lets hasHorn alone
// pick between HarmfulStomp and Squash when the hero lands on it.
GAME_DEFINE_BEHAVIOUR(EnemyReindeed)

void EnemyReindeed::DescribeFields(eng::FieldList<EnemyReindeed>& f) { f.add("hasHorn", &EnemyReindeed::hasHorn); }

void EnemyReindeed::Walk() {
  PlayAnim("Move");
  ChasingEnemy::Walk();
}

void EnemyReindeed::PlayerJumpOnTop(LevelHero& hero) {
  if (hasHorn) HarmfulStomp(hero);
  else Squash("Death");
}

void EnemyReindeed::Tick(LevelSession& game, float dt) {
  ChasingEnemy::Tick(game, dt);
  ChaseTick(game);
}
