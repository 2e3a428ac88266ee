#include "enemies/enemy_dan_bay.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyDanBay)

void EnemyDanBay::DescribeFields(eng::FieldList<EnemyDanBay>& f) { f.add("startPosX", &EnemyDanBay::startPosX); }

void EnemyDanBay::FirstFrame() {
  startPosX = gameObject().position().x;
  // Its no-op turn leaves it facing the way the template does.
  Enemy::FirstFrame();
  PlayAnim("Fly");
}

void EnemyDanBay::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (!died && running) gameObject().Translate(currentVelocity * dt);
  CheckToRunEffectDie(dt);
  if (gameObject().position().x < startPosX - kMaxTravel) Remove();
}

void EnemyDanBay::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  died = true;
  if (box()) box()->SetEnabled(false);
  // It drops while still flying forward, not flipped.
  runEffectDie = true;
  StopAllRoutines();
  CheckToAddStar();
  KillOneEnemy();
}
