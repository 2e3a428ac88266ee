/*
 * Adds a stop-and-throw routine to the base walker and replaces its death with melting. Tick
 * starts ThrowRoutine once; the routine halts the walk, throws and sets it going again. A stomp
 * and EnemyDie both end in Melt, which stops the routine first.
 */
#include "enemies/enemy_nguoi_tuyet.h"

#include <cmath>

#include "enemies/spawn_copy.h"
#include "enemies/tuyet_bullet.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyNguoiTuyet)

EnemyNguoiTuyet::EnemyNguoiTuyet() {
  liftAtStart = 1;
  settlesWhileReady = true;
}

void EnemyNguoiTuyet::DescribeFields(eng::FieldList<EnemyNguoiTuyet>& f) {
  f.add("bullet", &EnemyNguoiTuyet::bullet).add("firePos", &EnemyNguoiTuyet::firePos);
  f.add("timeFire", &EnemyNguoiTuyet::timeFire).add("effectDead", &EnemyNguoiTuyet::effectDead);
  f.add("renderer", &EnemyNguoiTuyet::renderer).add("move", &EnemyNguoiTuyet::move);
}

void EnemyNguoiTuyet::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
}

void EnemyNguoiTuyet::Tick(LevelSession& game, float dt) {
  Enemy::Tick(game, dt);
  // The move flag is never cleared here, so only one throwing routine is started.
  if (!move && !died && running && game.LevelRunning()) {
    move = true;
    StartRoutine(ThrowRoutine());
  }
}

eng::Routine EnemyNguoiTuyet::ThrowRoutine() {
  while (!died && running) {
    LevelSession* game = session();
    // Reach is tested before the wind-up. A hero out of range costs a full timeFire before the
    // next look, and the walk goes on meanwhile.
    if (game && game->LevelRunning() && std::fabs(gameObject().position().x - HeroX()) < kThrowRange) {
      PlayAnim("Attack", false);
      // Only the x speed is dropped, so it stands still for both throw steps, 0.25 + 0.25 = 0.5 s.
      currentVelocity = {0, walkVelocity.y, 0};
      co_await eng::WaitSeconds(kThrowStepSeconds);
      if (died) co_return;
      if (eng::GameObject* ball = SpawnCopy(gameObject(), bullet, PointOr(firePos, gameObject()), loggedTemplate_))
        if (auto* b = ball->GetBehaviour<TuyetBullet>()) b->Fire(direct);
      co_await eng::WaitSeconds(kThrowStepSeconds);
      if (died) co_return;
      // Rebuilt from direct rather than from a saved speed, so a turn made during the throw is
      // kept.
      currentVelocity = {walkVelocity.x * direct, walkVelocity.y, 0};
      PlayAnim("Move");
    }
    co_await eng::WaitSeconds(timeFire);
  }
}

void EnemyNguoiTuyet::PlayerJumpOnTop(LevelHero&) { Melt(); }

// The result tells whether this call killed it: false for one already dead. The direction is
// ignored because melting has no flip.
bool EnemyNguoiTuyet::EnemyDie(int) {
  if (died) return false;
  Melt();
  return true;
}

void EnemyNguoiTuyet::Melt() {
  // PlayerJumpOnTop comes here without a test of its own, so this guard is what keeps a second
  // stomp from counting the kill and the star twice.
  if (died) return;
  StopAllRoutines();
  // Set ahead of SetLife, so the expiring state begins with its one second in place.
  expireSeconds = 1;
  SetLife(EnemyLife::EXPIRING);
  // Only the picture is hidden here; the melting effect is a separate object, switched on before
  // it plays.
  if (eng::GameObject* r = renderer.get()) r->SetActive(false);
  if (eng::GameObject* fx = effectDead.get()) {
    fx->SetActive(true);
    if (auto* ps = fx->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  }
  CheckToAddStar();
  KillOneEnemy();
}
