// Dragon: the patrol, the volleys, the hits and the deaths (see the header).
#include "enemies/dragon.h"

#include <cmath>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "enemies/dragon_fire.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(Dragon)

namespace {
/// The breath is drawn in this long before the first fireball (s).
constexpr float kBreathInSeconds = 0.5f;
/// Nothing hurts it this long after a hit (s).
constexpr float kInvulnerableSeconds = 1;
/// While invulnerable it flashes: this long per half blink (s), at this alpha.
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlashAlpha = 0.35f;
/// A hop falls back under this fraction of the level's gravity, as the turtle's does.
constexpr float kHopGravityRatio = 0.2f;
}  // namespace

void Dragon::DescribeFields(eng::FieldList<Dragon>& f) {
  f.add("fireball", &Dragon::fireball).add("bulletPosList", &Dragon::bulletPosList);
  f.add("timeBetweenFire", &Dragon::timeBetweenFire).add("timeBetweenBullet", &Dragon::timeBetweenBullet);
  f.add("isJump", &Dragon::isJump).add("velocityJump", &Dragon::velocityJump).add("bossId", &Dragon::bossId);
  f.add("blood", &Dragon::blood).add("totalBlood", &Dragon::totalBlood).add("moveStepDirect", &Dragon::moveStepDirect);
  f.add("moveStepPos", &Dragon::moveStepPos).add("isNotDie", &Dragon::isNotDie);
  f.add("hasHammer", &Dragon::hasHammer).add("hammerPos", &Dragon::hammerPos).add("hammer", &Dragon::hammer);
  f.add("periodHammer", &Dragon::periodHammer);
}

void Dragon::DescribeHandlers(HandlerList<Dragon>& h) {
  h.Event(EventConst::GAME_PAUSE, &Dragon::EventGamePause);
}

// Cleared after the base work, so a value set through the described field has no effect.
void Dragon::OnCreate() {
  Enemy::OnCreate();
  hasHammer = false;
}

// Takes over the path and puts the dragon on its first point. An empty path leaves it where it was
// placed.
void Dragon::Init(std::vector<eng::Vec3> path) {
  moveStepPos = std::move(path);
  if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
}

// The turn names Enemy::ChangeDirect explicitly because the dragon's own override does nothing.
void Dragon::FirstFrame() {
  Enemy::FirstFrame();
  // Asleep it faces left, toward the hero coming in, as every enemy does.
  if (direct == 1) Enemy::ChangeDirect(nullptr);
  // The starting blood is recorded before any hit, so the bar has a fixed full value to measure
  // against.
  totalBlood = blood;
  if (LevelSession* game = session()) game->UpdateBossBlood(totalBlood, totalBlood);
}

void Dragon::Walk() {
  Enemy::Walk();
  PlayAnim("Move");
}

// --- patrol ---------------------------------------------------------------------------------

void Dragon::Run() {
  if (!RunAble()) return;
  Enemy::Run();
  // The first leg is timed from point 0, so the dragon must stand there or its speed on that leg
  // would be wrong.
  if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
  moveStepDirect = 1;
  MoveToStep(0);
  // Started for hopping dragons too: MoveToStep returns at once for them, but they still breathe
  // fire.
  StartRoutine(FireLoop());
  PlayAnim("Move");
}

// Moves one leg from the given point, then calls itself from the tween's completion with the point
// reached. With three points the order is 0, 1, 2, 1, 0, 1 and so on. Death ends the chain.
void Dragon::MoveToStep(int stepIndex) {
  if (isJump || died) return;
  const int n = static_cast<int>(moveStepPos.size());
  if (n < 2) {
    LogOnce("a patrolling dragon needs a path of two points or more; it stays where it is");
    return;
  }
  // The direction changes only at the ends, so points in between continue the way the dragon was
  // going.
  if (stepIndex >= n - 1) moveStepDirect = -1;
  else if (stepIndex == 0) moveStepDirect = 1;
  const int next = stepIndex + moveStepDirect;
  const eng::Vec3 from = moveStepPos[stepIndex], to = moveStepPos[next];
  const eng::Vec3 d = to - from;
  // The speed is the length of walkVelocity: (3, 4) gives 5 units/s, so a leg of 10 units takes 2
  // s. Depth is left out of the distance.
  const float speed = std::hypot(walkVelocity.x, walkVelocity.y);
  const float seconds = speed > 0 ? std::hypot(d.x, d.y) / speed : 0;
  pathMove_ = engine().tweens().Move(&gameObject(), to, seconds).SetEase(eng::Ease::Linear).OnComplete([this, next] {
    MoveToStep(next);
  });
  // A leg straight up or down counts as facing left, since its x does not increase.
  direct = from.x < to.x ? 1 : -1;
  // The tween does the moving; this records a matching horizontal speed, which the dragon keeps
  // when it drops after its death.
  currentVelocity = {speed * static_cast<float>(direct), 0, 0};
  ApplyFacing();
}

void Dragon::Hop(LevelSession& game, float dt) {
  eng::CharacterController* body = character();
  if (!body) {
    LogOnce("a hopping dragon needs a CharacterController; it stays where it is");
    return;
  }
  // Take-off replaces the vertical speed on each grounded frame, so hops follow one another
  // without a rest. At 8 units/s and a 0.02 s frame the first step rises 0.16 units.
  if (body->isGrounded()) currentVelocity.y = velocityJump;
  else Fall(game.Gravity() * kHopGravityRatio, dt);
  body->Move({0, currentVelocity.y * dt, 0});
}

void Dragon::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (!died && running && isJump) Hop(game, dt);
  // BossHit stops the routines itself. For a death that comes through EnemyDie this does it, once,
  // so that neither the volleys nor the flashing go on during the drop.
  if (runEffectDie && !routinesStopped_) {
    routinesStopped_ = true;
    StopAllRoutines();
  }
  CheckToRunEffectDie(dt);
}

// --- fire -------------------------------------------------------------------------------------

eng::Routine Dragon::FireLoop() {
  // The wait comes first, so the first volley starts timeBetweenFire after Run. With three mouth
  // points and the default times, a volley lasts 0.5 + 3 * 0.2 = 1.1 s, and the next begins 3 s
  // after it ends.
  while (!died) {
    co_await eng::WaitSeconds(timeBetweenFire);
    LevelSession* game = session();
    // Checked after the wait because the level may have stopped or the dragon died meanwhile. A
    // skipped volley is not made up; a full wait follows.
    if (!game || !game->LevelRunning() || died) continue;
    // While this is set, EventGamePause leaves the patrol alone, so ending a pause cannot set the
    // dragon moving in the middle of a volley.
    breathing_ = true;
    pathMove_.Pause();
    PlayAnim("Attack", false);
    co_await eng::WaitSeconds(kBreathInSeconds);
    for (int k = 0; k < static_cast<int>(bulletPosList.size()) && !died; ++k) {
      Breathe(k);
      co_await eng::WaitSeconds(timeBetweenBullet);
    }
    breathing_ = false;
    // Leaves before "Move" is played, which would replace the death animation.
    if (died) break;
    PlayAnim("Move");
    LevelSession* now = session();
    // A pause that began during the volley keeps the patrol still until it ends.
    if (!now || !now->Paused()) pathMove_.Play();
  }
}

// The index must be within bulletPosList, as FireLoop ensures. A missing mouth point or template
// skips this fireball only, and the loop goes on to the next.
void Dragon::Breathe(int index) {
  eng::GameObject* mouth = bulletPosList[static_cast<size_t>(index)].get();
  if (!mouth || fireball.empty()) {
    LogOnce("a volley needs the fireball template and its mouth points; it breathes nothing");
    return;
  }
  eng::GameObject* shot = nullptr;
  try {
    // The copy goes under the dragon's parent, not the dragon, so the fireball does not follow the
    // patrol.
    shot = gameObject().scene()->Instantiate(fireball, gameObject().parent());
  } catch (const std::exception& e) {
    LogOnce(std::string("cannot copy the fireball: ") + e.what());
    return;
  }
  shot->SetPosition(mouth->position());
  if (DragonFire* fire = shot->GetBehaviour<DragonFire>()) fire->Fire(direct);
  else LogOnce("the fireball template " + fireball + " has no DragonFire");
}

// --- hits and deaths ----------------------------------------------------------------------------

void Dragon::PlayerJumpOnTop(LevelHero&) { BossHit(); }

void Dragon::EnemyHitBullet(int) { BossHit(); }

void Dragon::BossHit() {
  // The invulnerable second makes a stomp and a bullet landing close together count as one hit.
  if (died || inert() || isNotDie) return;
  --blood;
  LevelSession* game = session();
  // The bar is updated before the branch, so the last hit shows 0. Starting from 10 blood, nine
  // hits lead to the flashing and the tenth to the death below.
  if (game) game->UpdateBossBlood(totalBlood, blood);
  if (blood > 0) {
    SoundManager::PlaySound(ESound::PLAYER_HIT_BLOCK_BOUND);
    StartRoutine(Invulnerable());
    return;
  }
  // Set before the session is told, so any further hit or EnemyDie call returns early and the boss
  // is reported killed once.
  died = true;
  if (box()) box()->SetEnabled(false);
  if (game) game->KillBoss(bossId);
  pathMove_.Kill();
  PlayAnim("Die", false);
  if (picture()) picture()->color.a = 1;
  // It drops out of the level with the speed it had, the right way up.
  runEffectDie = true;
  StopAllRoutines();
  // Tells Tick that the routines are already stopped, although runEffectDie is now set.
  routinesStopped_ = true;
  // Unlike a kill, the last hit counts no enemy, plays no kill sound and frees no star.
  if (game) game->UpdateScoreAndAddScoreUp(score, gameObject().position());
}

eng::Routine Dragon::Invulnerable() {
  isNotDie = true;
  PlayAnim("Hit");
  // Each pass takes 0.2 s, so five fill the second. The small margin prevents a sixth pass when
  // the summed floats end just below 1.
  for (float t = 0; t < kInvulnerableSeconds - 1e-4f; t += 2 * kFlashSeconds) {
    if (picture()) picture()->color.a = kFlashAlpha;
    co_await eng::WaitSeconds(kFlashSeconds);
    if (picture()) picture()->color.a = 1;
    co_await eng::WaitSeconds(kFlashSeconds);
  }
  isNotDie = false;
  // A volley may have begun or ended during the flashing, so the animation is chosen from the
  // state now, not the one before the hit.
  if (!died) PlayAnim(breathing_ ? "Attack" : "Move");
}

// Kills outright whatever blood is left, even while isNotDie is set. The guard keeps KillBoss from
// being called again for a dragon that BossHit has finished.
bool Dragon::EnemyDie(int directDie) {
  if (died || inert()) return false;
  pathMove_.Kill();
  if (LevelSession* game = session()) game->KillBoss(bossId);
  PlayAnim("Die", false);
  return Enemy::EnemyDie(directDie);
}

void Dragon::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = session();
  // During a volley the patrol is already paused, and FireLoop decides at the end whether to
  // resume it.
  if (!game || breathing_) return;
  // The session publishes before it changes its state.
  if (e.pause && game->InPlayState()) pathMove_.Pause();
  else if (!e.pause && game->Paused()) pathMove_.Play();
}
