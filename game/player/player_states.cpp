// Player states and power-ups: ChangeState with the entry actions of every
// state change and the animation table, the big and small forms with their
// growth and shrink effects and collider sizes, skills, hits and the not-die
// window, star power, rebounds, death and the fall, the revive jump, and the
// flag and castle finish.
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_animator.h"
#include "foundation/app_utils.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/player/player.h"

namespace {

/// Growth and shrink effects: ten steps of this length (s), each changing the
/// scale by this fraction, the growth lifting the hero by this much (units).
constexpr int kResizeSteps = 10;
constexpr float kResizeStepSeconds = 0.05f;
constexpr float kResizeScaleStep = 0.025f;
constexpr float kGrowLiftPerStep = 0.05f;
/// Hits are ignored for this long after a shrink, a growth or a revive (s).
constexpr float kNotDieSeconds = 2;
/// Star invincibility (s).
constexpr float kStarSeconds = 20;
/// The jump animation picks only the first two variants this close to the flag (units).
constexpr float kNearFlagDistance = 15;
/// Animation speed in water for the slow clips.
constexpr float kSeaAnimationSpeed = 0.75f;
/// The death: the pause before the fall (s) and its upward kick (x velocityY).
constexpr float kDieFreezeSeconds = 1;
constexpr float kDieKickRatio = 1.2f;
/// The revive jump: start below the view at this y, arc of this height (units).
constexpr float kReviveStartY = -5;
constexpr float kReviveArcHeight = 5;
/// The jump off the flag: waits this long after landing (s), speed factor, water divisor.
constexpr float kFlagJumpDelay = 1;
constexpr float kFlagJumpRatio = 1.2f;
constexpr float kFlagJumpSeaDivisor = 3;
/// Walk to the castle: fraction of top speed on land, divisor in water.
constexpr float kCastleWalkRatio = 0.5f;
constexpr float kCastleSwimDivisor = 3;

}  // namespace

// --- states ----------------------------------------------------------------------------
//
// ChangeState does what comes with a state: sounds, effects, shown objects,
// the jump flags and counters. The hero's body (velocity, position, the
// collider and controller switches) and the timed sequences that follow stay
// with the operations that call it: they depend on those operations'
// arguments, and on an order against the physics world that must not move.

void Player::ChangeState(PlayerState newState, bool force) { ChangeState(newState, StateCause::NONE, force); }

void Player::ChangeState(PlayerState newState, StateCause cause, bool force) {
  const PlayerState previous = state;
  ApplyCause(cause);
  if (!force && newState == previous) return;
  state = newState;
  // At the foot of the pole the hero hangs on as it is until the jump off.
  if (cause != StateCause::FLAG_BOTTOM) PresentState(newState);
  if (newState != previous) EnterState(newState);
}

void Player::ApplyCause(StateCause cause) {
  switch (cause) {
    case StateCause::NONE: break;
    case StateCause::TAKE_OFF:
      PlayGameSound("JUMP");
      PlayFx(fxJump);
      jump.isJump = true;
      jump.isFall = false;
      jump.isTouchJump = true;
      jump.numFrameUpSpeedJump = 0;
      jump.jumpVelocityY = velocity.x != 0 ? velocityYWhenRun : velocityY;
      break;
    case StateCause::STOMP_REBOUND:
      PlayFx(indexFxJumpInEnemy % 2 == 1 ? fxJumpInEnemy2 : fxJumpInEnemy);
      ++indexFxJumpInEnemy;
      break;
    case StateCause::REVIVE:
      PlayFx(fxBubbleExplosive);
      ShowObject(bubbleRevive, false);
      jump.isFall = jump.isJump = jump.isTouchJump = false;
      break;
    case StateCause::FLAG_BOTTOM:
      if (currentAnim_) currentAnim_->SetBool("InGround", true);
      break;
  }
}

void Player::EnterState(PlayerState s) {
  switch (s) {
    case PlayerState::DIE: PlayGameSound("PLAYER_DIE"); break;
    case PlayerState::IN_REVIVE:
      ShowObject(bubbleRevive, true);
      if (direct == -1) Face(1);
      break;
    case PlayerState::FALL_IN_FLAG: jump.isTouchJump = false; break;
    case PlayerState::JUMP_FROM_FLAG: PlayGameSound(surroundings.inSea ? "PLAYER_SWIM" : "JUMP"); break;
    default: break;
  }
}

void Player::PresentState(PlayerState newState) {
  PlayStateAnimation(newState);
  if (newState == PlayerState::RUN) {
    if (fxRun)
      if (auto* ps = fxRun->GetBehaviour<eng::ParticleSystem>(); ps && !ps->isPlaying()) ps->Play();
  } else {
    StopFx(fxRun);
  }
  if (surroundings.inSea) ChangeCollider();
}

void Player::PlayStateAnimation(PlayerState s) {
  if (!currentAnim_) return;
  std::string clip;
  switch (s) {
    case PlayerState::IDLE:
    case PlayerState::JOIN_PIPE:
    case PlayerState::IN_REVIVE: clip = "Idle"; break;
    case PlayerState::RUN: clip = "Run"; break;
    case PlayerState::JUMP: {
      const eng::GameObject* flagObject = session() ? session()->FlagObject() : nullptr;
      const bool nearFlag =
          flagObject && std::fabs(flagObject->position().x - gameObject().position().x) <= kNearFlagDistance;
      const int variant = AppUtils::RandomInt(1, nearFlag ? 3 : 4);
      clip = "Jump" + std::to_string(variant);
      break;
    }
    case PlayerState::DIE: clip = "Die"; break;
    case PlayerState::FALL_IN_FLAG: clip = "Final"; break;
    case PlayerState::RUN_TO_CASTLE: clip = surroundings.inSea ? "Swim" : "Run"; break;
    case PlayerState::FINISH: clip = "Win"; break;
    case PlayerState::SWIM: clip = "Swim"; break;
    case PlayerState::CLING: clip = "Jump"; break;
    case PlayerState::JUMP_FROM_FLAG: clip = "Jump1"; break;
    case PlayerState::IDLE_IN_HOME: clip = "IdleHome"; break;
    case PlayerState::NON: currentAnim_->Stop(); return;
    case PlayerState::BRAKE:
    case PlayerState::FALL_WHEN_DIE: return;
  }
  // Characters may draw fewer jump variants: fall back to the first one.
  if (!currentAnim_->HasState(clip) && clip.rfind("Jump", 0) == 0) clip = currentAnim_->HasState("Jump1") ? "Jump1" : "Jump";
  if (!currentAnim_->HasState(clip)) return;
  const bool slowInSea = clip == "Final" || clip == "Run" || (s == PlayerState::RUN_TO_CASTLE && clip == "Swim");
  currentAnim_->speed = surroundings.inSea && slowInSea ? kSeaAnimationSpeed : 1;
  currentAnim_->Play(clip, true);
}

void Player::ChangeCollider() {
  if (!box_) return;
  const float oldBottom = box_->bounds().min.y;
  const bool swim = surroundings.inSea && state == PlayerState::SWIM;
  if (powerUps.isBig) {
    box_->SetSize(swim ? colider2DSizeBigSwim : colider2DSizeBig);
    box_->SetOffset(swim ? collider2DPosBigSwim : collider2DPosBig);
  } else {
    box_->SetSize(swim ? colider2DSizeSmallSwim : colider2DSizeSmall);
    box_->SetOffset(swim ? collider2DPosSmallSwim : collider2DPosSmall);
  }
  // A box that now reaches lower would start inside the ground: keep the feet
  // where they were (the growth therefore ends 0.5 higher than it began).
  const float newBottom = box_->bounds().min.y;
  if (newBottom < oldBottom && box_->inWorld()) gameObject().Translate({0, oldBottom - newBottom, 0});
}

// --- big and small ------------------------------------------------------------------------

namespace {
eng::SpriteAnimator* AnimatorOf(const eng::ObjectRef& ref) {
  return ref ? ref->GetBehaviour<eng::SpriteAnimator>() : nullptr;
}
}  // namespace

void Player::ToBig() {
  currentAnim_ = AnimatorOf(animBig);
  if (animBig) animBig->SetActive(true);
  if (animSmall) animSmall->SetActive(false);
  ChangeState(state, true);
  ChangeCollider();
}

void Player::ToSmall() {
  currentAnim_ = AnimatorOf(animSmall);
  if (animSmall) animSmall->SetActive(true);
  if (animBig) animBig->SetActive(false);
  ChangeState(state, true);
  ChangeCollider();
}

eng::Routine Player::GrowRoutine() {
  PlayGameSound("TO_BIG");
  StartNotDieWindow();
  for (int i = 0; i < kResizeSteps; ++i) {
    currentScale = normalScale * (1 + kResizeScaleStep * static_cast<float>(i));
    gameObject().Translate({0, kGrowLiftPerStep, 0});
    ApplyScale();
    co_await eng::WaitSeconds(kResizeStepSeconds);
  }
  currentScale = normalScale;
  ApplyScale();
  ToBig();
}

eng::Routine Player::ShrinkRoutine() {
  PlayGameSound("TO_SMALL");
  StartNotDieWindow();
  for (int i = 0; i < kResizeSteps; ++i) {
    currentScale = normalScale * (1 - kResizeScaleStep * static_cast<float>(i));
    ApplyScale();
    co_await eng::WaitSeconds(kResizeStepSeconds);
  }
  currentScale = normalScale;
  ApplyScale();
  ToSmall();
}

void Player::StartNotDieWindow() {
  StopRoutine(notDieRoutine_);
  notDieRoutine_ = StartRoutine(NotDieRoutine());
}

eng::Routine Player::NotDieRoutine() {
  powerUps.isNotDie = true;
  co_await eng::WaitSeconds(kNotDieSeconds);
  powerUps.isNotDie = false;
}

eng::Routine Player::StarRoutine() {
  powerUps.isStar = true;
  co_await eng::WaitSeconds(kStarSeconds);
  powerUps.isStar = false;
}

// --- skills and hits ------------------------------------------------------------------------

void Player::EatSkill(SkillType type, bool runEffect, bool eatFromSkill) {
  switch (type) {
    case SkillType::BIG:
      if (powerUps.isBig) {
        EatSkill(SkillType::BULLET, eatFromSkill, false);
        return;
      }
      powerUps.isBig = true;
      StopRoutine(growRoutine_);
      if (runEffect) growRoutine_ = StartRoutine(GrowRoutine());
      else ToBig();
      break;
    case SkillType::BULLET:
      PlayGameSound("EAT_SKILL");
      if (!powerUps.isBig) {
        EatSkill(SkillType::BIG, eatFromSkill, false);
        return;
      }
      powerUps.isBullet = true;
      if (eatFromSkill)
        if (GameScene* game = session()) game->UpdateBullet(game->numBulletEatSkill);
      break;
    case SkillType::STAR:
      StopRoutine(starRoutine_);
      starRoutine_ = StartRoutine(StarRoutine());
      break;
    case SkillType::POISON:
      if (GameScene* game = session()) game->PlayerDie(false);
      break;
    case SkillType::CARD: break;
  }
  ChangeState(state, true);
}

void Player::HitByEnemy() {
  GameScene* game = session();
  if (!game || powerUps.isNotDie) return;
  if (powerUps.isBig) {
    powerUps.isNotDie = true;
    powerUps.isBig = false;
    game->addedAngel = false;
    StopRoutine(growRoutine_);
    growRoutine_ = StartRoutine(ShrinkRoutine());
  } else {
    game->PlayerDie(false);
  }
}

void Player::StopJump() {
  jump.isTouchJump = false;
  velocity.y = 0;
}

void Player::PlayerJumpAfterCollisionEnemy() {
  GameScene* game = session();
  if (!game || game->state != GameState::PLAY) return;
  ChangeState(PlayerState::JUMP, StateCause::STOMP_REBOUND, true);
  velocity.y = velocityY * kStompReboundRatio;
}

void Player::PlayerJumpInTrampoline(float verticalSpeed) {
  ChangeState(PlayerState::JUMP, true);
  velocity.y = verticalSpeed;
}

// --- death and revive ------------------------------------------------------------------------------

void Player::PlayerDie() {
  if (state == PlayerState::DIE) return;
  ChangeState(PlayerState::DIE);
  velocity = {};
  if (box_) box_->SetEnabled(false);
  if (controller_) controller_->SetEnabled(false);
  StopRoutine(dieRoutine_);
  dieRoutine_ = StartRoutine(DieRoutine());
}

eng::Routine Player::DieRoutine() {
  co_await eng::WaitSeconds(kDieFreezeSeconds);
  ChangeState(PlayerState::FALL_WHEN_DIE);
  velocity = {0, velocityY * kDieKickRatio, 0};
}

void Player::InReviveMode(eng::Vec3 position) {
  if (state == PlayerState::IN_REVIVE) return;
  StopRoutine(dieRoutine_);
  ChangeState(PlayerState::IN_REVIVE);
  velocity = {};
  eng::Vec3 start = gameObject().position();
  start.y = kReviveStartY;
  gameObject().SetPosition(start);
  StopRoutine(reviveRoutine_);
  reviveRoutine_ = StartRoutine(ReviveJumpRoutine(start, position + eng::Vec3{0, 1, 0}));
}

eng::Routine Player::ReviveJumpRoutine(eng::Vec3 from, eng::Vec3 to) {
  const eng::Vec3 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  const float duration = bubbleReviveSpeed > 0 ? distance / bubbleReviveSpeed : 0;
  float t = 0;
  while (t < duration) {
    co_await eng::NextFrame();
    t += engine().clock().deltaTime();
    const float k = std::min(1.f, t / duration);
    eng::Vec3 p = from + d * k;
    p.y += kReviveArcHeight * 4 * k * (1 - k);  // one arc of the given height
    gameObject().SetPosition(p);
  }
  gameObject().SetPosition(to);
  if (GameScene* game = session()) game->ReviveGame();
}

void Player::Revive() {
  StartNotDieWindow();
  ChangeState(PlayerState::IDLE, StateCause::REVIVE);
  velocity = {};
  if (box_) box_->SetEnabled(true);
  if (controller_) controller_->SetEnabled(true);
}

// --- flag and castle ----------------------------------------------------------------------------------

void Player::PlayerInFlag() {
  ChangeState(PlayerState::FALL_IN_FLAG);
  velocity = {};
}

eng::Routine Player::JumpFromFlagRoutine() {
  co_await eng::WaitSeconds(kFlagJumpDelay);
  ChangeState(PlayerState::JUMP_FROM_FLAG);
  velocity = {maxVelocityX * kFlagJumpRatio, velocityY * kFlagJumpRatio, 0};
  if (surroundings.inSea) velocity = velocity * (1 / kFlagJumpSeaDivisor);
}

void Player::MoveToCastle() {
  ChangeState(PlayerState::RUN_TO_CASTLE);
  velocity.x = surroundings.inSea ? maxVelocityX / kCastleSwimDivisor : maxVelocityX * kCastleWalkRatio;
}
