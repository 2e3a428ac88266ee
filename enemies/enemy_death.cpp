// Enemy: the life states and their entry actions, the deaths (squashed,
// flipped, a kind's own) and the rewards of a kill (see the header).
#include <algorithm>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "enemies/enemy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/level_session.h"

namespace {

/// A squashed enemy stays this long, half transparent (s).
constexpr float kSquashedSeconds = 1;
constexpr float kSquashedAlpha = 0.5f;
/// The flipped death hops away from the killer at this velocity, units/s.
constexpr float kFlipHopX = 5;
constexpr float kFlipHopY = 10;

}  // namespace

// Entering a state performs its actions without checking the old one, so a second FLIPPED would
// turn the picture upright again. EnemyDie and Squash test `died` first for this reason.
void Enemy::SetLife(EnemyLife next) {
  life_ = next;
  switch (next) {
    case EnemyLife::ASLEEP: running = false; break;
    case EnemyLife::AWAKE: running = true; break;
    case EnemyLife::SQUASHED:
      died = true;
      StartRoutine(AnimDieComplete());
      if (box_) box_->SetEnabled(false);
      break;
    case EnemyLife::FLIPPED: {
      died = true;
      if (box_) box_->SetEnabled(false);
      if (character_) character_->SetEnabled(false);
      // From here CheckToRunEffectDie moves the body by plain translation, so the disabled box and
      // controller do not hold up its fall.
      runEffectDie = true;
      eng::Vec3 s = gameObject().localScale();
      gameObject().SetLocalScale({s.x, -s.y, s.z});
      // A `dieDirect_` of -1 gives {-5, 10, 0}: up and to the left.
      currentVelocity = {kFlipHopX * dieDirect_, kFlipHopY, 0};
      break;
    }
    case EnemyLife::EXPIRING:
      died = true;
      if (box_) box_->SetEnabled(false);
      if (character_) character_->SetEnabled(false);
      StartRoutine(Expire());
      break;
  }
}

void Enemy::EnemyHitBullet(int directDie) {
  // An enemy still asleep ignores bullets.
  if (running) EnemyDie(directDie);
}

bool Enemy::EnemyDie(int directDie) {
  if (died || inert_) return false;
  // Must be stored before SetLife, which reads it for the hop.
  dieDirect_ = directDie;
  SetLife(EnemyLife::FLIPPED);
  CheckToAddStar();
  KillOneEnemy();
  return true;
}

void Enemy::Squash(const std::string& deathAnimation, bool releaseStar) {
  if (died) return;
  PlayAnim(deathAnimation, false);
  SetLife(EnemyLife::SQUASHED);
  if (releaseStar) CheckToAddStar();
  KillOneEnemy();
}

eng::Routine Enemy::AnimDieComplete() {
  if (picture_) picture_->color.a = kSquashedAlpha;
  co_await eng::WaitSeconds(kSquashedSeconds);
  Remove();
}

eng::Routine Enemy::Expire() {
  // The delay is read when the routine runs, so a kind with its own value has to set
  // `expireSeconds` before entering EXPIRING.
  co_await eng::WaitSeconds(expireSeconds);
  Remove();
}

// Does nothing until a death sets `runEffectDie`, so a kind's Tick can call it every time. It then
// adds gravity, moves the body and removes it once it is below the screen or outside the level.
void Enemy::CheckToRunEffectDie(float dt) {
  if (!runEffectDie) return;
  LevelSession* game = session();
  Fall(game ? game->Gravity() : LevelSession::kDefaultGravity, dt);
  gameObject().Translate(currentVelocity * dt);
  if (GetScreenPos().y < 0 || OutsideLevel()) Remove();
}

void Enemy::CheckToAddStar() {
  if (!hasStar) return;
  // Cleared before the star is handed out, so one enemy releases at most one.
  hasStar = false;
  if (LevelSession* game = session()) game->AddStar(starId, gameObject().position());
}

// Counts the kill and the score without a check of its own; the callers' `died` tests keep it to
// once per enemy. Without a session only the sound is left.
void Enemy::KillOneEnemy() {
  if (LevelSession* game = session()) {
    game->KillOneEnemy(!ignoreStar);
    game->UpdateScoreAndAddScoreUp(score, gameObject().position());
  }
  SoundManager::PlaySound(killSound);
}
