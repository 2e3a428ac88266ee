// EnemySauDat: the earthworm (see the header).
#include "enemies/enemy_sau_dat.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_animator.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

// Keeps the earthworm on the spot and switches it from BURIED to EMERGED through one delayed
// routine. FirstFrame starts that wait by calling Walk, and EnemyDie cancels it.
GAME_DEFINE_BEHAVIOUR(EnemySauDat)

void EnemySauDat::Walk() {
  // It never walks: walking only (re)starts its wait to come out.
  StopRoutine(emerge_);
  emerge_ = StartRoutine(Emerge());
}

void EnemySauDat::FirstFrame() {
  Enemy::FirstFrame();
  if (anim()) anim()->SetEnabled(false);
  normalScale = gameObject().localScale();
  direct = 1;
  ApplyFacing();
  Walk();
}

void EnemySauDat::SetState(EarthwormState next) {
  state_ = next;
  if (!anim()) return;
  if (next == EarthwormState::BURIED) {
    anim()->Stop();
  } else {
    anim()->SetEnabled(true);
    PlayAnim("EnemySauDatRun");
  }
}

eng::Routine EnemySauDat::Emerge() {
  SetState(EarthwormState::BURIED);
  co_await eng::WaitSeconds(AppUtils::RandomFloat(0, kMaxEmergeDelay));
  SetState(EarthwormState::EMERGED);
}

bool EnemySauDat::EnemyDie(int) {
  if (died || inert()) return false;
  // A wait still running would otherwise end in SetState(EMERGED) and replace the death animation
  // with the run.
  StopRoutine(emerge_);
  expireSeconds = kDeathSeconds;
  SetLife(EnemyLife::EXPIRING);
  // A worm killed before it emerged still has the animator that FirstFrame switched off.
  if (anim()) anim()->SetEnabled(true);
  PlayAnim("EnemySauDatDie");
  KillOneEnemy();
  return true;
}
