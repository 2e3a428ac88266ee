/*
 * Adds a repeating throw to the base walker. Tick starts ThrowRoutine once, on the first frame it
 * is awake in a running level, and the routine then keeps its own time beside the walk. A stomp
 * ends the routine before the squash.
 */
#include "enemies/enemy_nguoi_dat.h"

#include <cmath>

#include "enemies/spawn_copy.h"
#include "enemies/tuyet_bullet.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyNguoiDat)

EnemyNguoiDat::EnemyNguoiDat() {
  liftAtStart = 1;
  settlesWhileReady = true;
}

void EnemyNguoiDat::DescribeFields(eng::FieldList<EnemyNguoiDat>& f) {
  f.add("bullet", &EnemyNguoiDat::bullet).add("firePos", &EnemyNguoiDat::firePos);
  f.add("timeFire", &EnemyNguoiDat::timeFire).add("move", &EnemyNguoiDat::move);
}

void EnemyNguoiDat::Walk() {
  PlayAnim("NguoiTuyetIdle");
  Enemy::Walk();
}

void EnemyNguoiDat::Tick(LevelSession& game, float dt) {
  Enemy::Tick(game, dt);
  // The move flag keeps this to one routine; without it a new one would start on every frame.
  if (!move && !died && running && game.LevelRunning()) {
    move = true;
    StartRoutine(ThrowRoutine());
  }
}

eng::Routine EnemyNguoiDat::ThrowRoutine() {
  while (!died && running) {
    LevelSession* game = session();
    if (game && game->LevelRunning()) {
      PlayAnim("NguoiTuyetNem", false);
      co_await eng::WaitSeconds(kWindUpSeconds);
      // The level may have stopped during the wind-up, so the session is fetched and tested again.
      game = session();
      if (died) co_return;
      // Reach is tested only now, so the wind-up plays for a distant hero too and then falls back
      // to idle without a ball.
      if (game && game->LevelRunning() && std::fabs(gameObject().position().x - HeroX()) < kThrowRange) {
        PlayAnim("NguoiTuyetIdle");
        // The direction is read at the release, so a turn made during the wind-up counts.
        if (eng::GameObject* ball = SpawnCopy(gameObject(), bullet, PointOr(firePos, gameObject()), loggedTemplate_))
          if (auto* b = ball->GetBehaviour<TuyetBullet>()) b->Fire(direct);
      } else {
        PlayAnim("NguoiTuyetIdle");
      }
    }
    // Reached on every pass, even with the level stopped, so the loop cannot spin without
    // yielding. Throws come about 0.5 + 2 = 2.5 s apart by default.
    co_await eng::WaitSeconds(timeFire);
  }
}

void EnemyNguoiDat::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  // A wind-up still waiting would otherwise resume and play its animation over the death.
  StopAllRoutines();
  Squash("NguoiTuyetDie");
}
