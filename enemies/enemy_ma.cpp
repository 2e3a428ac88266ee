// EnemyMa: the ghost (see the header). The cycle fades the ghost's picture;
// with a skeleton it would tint every slot of it, our ghosts are drawn with
// one sprite.
#include "enemies/enemy_ma.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyMa)

void EnemyMa::DescribeFields(eng::FieldList<EnemyMa>& f) {
  f.add("inGhost", &EnemyMa::inGhost).add("move", &EnemyMa::move);
}

void EnemyMa::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
  inGhost = false;
}

void EnemyMa::SetAlpha(int alpha) {
  if (picture()) picture()->color = {1, 1, 1, alpha / 255.f};
}

void EnemyMa::SetPhase(GhostPhase next) {
  phase_ = next;
  // Faded from the moment it starts fading out until it has fully returned.
  inGhost = next != GhostPhase::VISIBLE;
}

void EnemyMa::Tick(LevelSession& game, float dt) {
  Enemy::Tick(game, dt);
  if (game.LevelRunning() && running && !move) {
    move = true;
    StopAllRoutines();
    StartRoutine(GhostCycle());
  }
}

eng::Routine EnemyMa::GhostCycle() {
  for (;;) {
    co_await eng::WaitSeconds(kVisibleSeconds);
    if (died || !running) co_return;
    LevelSession* game = session();
    if (!game || !game->LevelRunning() || !picture()) continue;
    SetPhase(GhostPhase::FADING_OUT);
    for (int i = 0; i < kFadeSteps; ++i) {
      co_await eng::WaitSeconds(kFadeStepSeconds);
      SetAlpha(255 - kFadeStepAlpha * i);
    }
    SetPhase(GhostPhase::FADED);
    co_await eng::WaitSeconds(kFadedSeconds);
    SetPhase(GhostPhase::FADING_IN);
    for (int i = kFadeSteps - 1; i >= 0; --i) {
      co_await eng::WaitSeconds(kFadeStepSeconds);
      SetAlpha(255 - kFadeStepAlpha * i);
    }
    SetPhase(GhostPhase::VISIBLE);
  }
}

void EnemyMa::PlayerJumpOnTop(LevelHero&) {
  if (!inGhost) Squash("Dead");
}

void EnemyMa::PlayerHitByEnemy(LevelHero& hero) {
  if (!inGhost) SetAlpha(255);
  hero.HitByEnemy();
}

void EnemyMa::EnemyHitBullet(int directDie) {
  if (!inGhost) Enemy::EnemyHitBullet(directDie);
}
