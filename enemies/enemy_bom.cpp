// EnemyBom: the bomb (see the header).
#include "enemies/enemy_bom.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"

// Makes a touch or another lethal hit set off the bomb through EnemyDie, which swaps the picture
// for the blast and counts the kill, leaving removal to the EXPIRING life.
GAME_DEFINE_BEHAVIOUR(EnemyBom)

void EnemyBom::DescribeFields(eng::FieldList<EnemyBom>& f) {
  f.add("renderer", &EnemyBom::renderer).add("explosive", &EnemyBom::explosive);
}

void EnemyBom::Walk() {
  PlayAnim("Idle");
  currentVelocity = {};
}

void EnemyBom::PlayerCollision(LevelHero& hero) {
  if (died || inert()) return;
  if (!hero.HasStarPower()) hero.HitByEnemy();
  EnemyDie(1);
}

bool EnemyBom::EnemyDie(int) {
  if (died || inert()) return false;
  // Set before SetLife, whose EXPIRING state removes the bomb after this time.
  expireSeconds = kBlastSeconds;
  SetLife(EnemyLife::EXPIRING);
  if (eng::GameObject* r = renderer.get()) r->SetActive(false);
  if (eng::GameObject* e = explosive.get()) e->SetActive(true);
  KillOneEnemy();
  return true;
}
