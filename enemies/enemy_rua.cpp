// EnemyRua: the turtle and its shell (see the header).
#include "enemies/enemy_rua.h"

#include <cmath>

#include "enemies/hammer_bullet.h"
#include "enemies/spawn_copy.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Drives a turtle through the states in state_, with SetTurtle doing the entry work and the flags
// isFly, isJump, inShell, isClear and _isFall choosing branches in the other methods. Stomps and
// kicks come in through PlayerCollision and go on to PlayerJumpOnTop or ClearRua. Tick moves a
// hopping or walking turtle, while a flying one is carried by tweens that MoveToStep chains leg
// after leg. Two routines run beside this: OutShell times the stay in the shell and RuaNem throws;
// starting either one first stops all routines.
GAME_DEFINE_BEHAVIOUR(EnemyRua)

namespace {
/// A walking turtle is lifted this much at its first frame (units).
constexpr float kLift = 0.5f;
/// Darts fly this much more often than hammers.
constexpr float kDartRate = 1.5f;
/// A hop falls back under this fraction of the level's gravity.
constexpr float kHopGravityRatio = 0.2f;
/// A two-point path whose ends are this close along x is a vertical patrol (units).
constexpr float kVerticalPathWidth = 0.5f;
/// A turtle throws at a hero closer than this along x (units).
constexpr float kThrowRange = 15;
/// A turtle dropped by a cloud leaves it with this upward speed, units/s.
constexpr float kDropUpSpeed = 3;
}  // namespace

void EnemyRua::DescribeFields(eng::FieldList<EnemyRua>& f) {
  f.add("clearVelocity", &EnemyRua::clearVelocity).add("timeInShell", &EnemyRua::timeInShell);
  f.add("isFly", &EnemyRua::isFly).add("isJump", &EnemyRua::isJump).add("hasAoGiap", &EnemyRua::hasAoGiap);
  f.add("hasHammer", &EnemyRua::hasHammer).add("hasDart", &EnemyRua::hasDart).add("hammerPos", &EnemyRua::hammerPos);
  f.add("hammer", &EnemyRua::hammer).add("periodHammer", &EnemyRua::periodHammer);
  f.add("velocityJump", &EnemyRua::velocityJump).add("moveStepDirect", &EnemyRua::moveStepDirect);
  f.add("inShell", &EnemyRua::inShell).add("isClear", &EnemyRua::isClear).add("_isFall", &EnemyRua::_isFall);
  f.add("moveStepPos", &EnemyRua::moveStepPos).add("_falling", &EnemyRua::_falling);
}

void EnemyRua::DescribeHandlers(HandlerList<EnemyRua>& h) {
  h.Event(EventConst::GAME_PAUSE, &EnemyRua::EventGamePause);
}

void EnemyRua::Init(std::vector<eng::Vec3> path) {
  moveStepPos = std::move(path);
  if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
}

void EnemyRua::Start() {
  liftAtStart = isFly ? 0 : kLift;
  settlesWhileReady = !isFly;
  // Changes the field itself, so it must happen once per turtle: the default 2 s becomes about
  // 1.33 s.
  if (hasDart) periodHammer /= kDartRate;
  // isJump is tested before isFly, so a turtle with both flags hops; Walk and Tick settle it the
  // same way.
  state_ = isJump ? TurtleState::HOPPING : isFly ? TurtleState::FLYING : TurtleState::WALKING;
  Enemy::Start();
}

// --- states -------------------------------------------------------------------------------------

void EnemyRua::SetTurtle(TurtleState next) {
  state_ = next;
  switch (next) {
    case TurtleState::FALLING:
      // The tween has to go first, or it would keep carrying the turtle along its path while it
      // should drop.
      pathMove_.Kill();
      isFly = isJump = false;
      currentVelocity = {};
      _isFall = true;
      PlayAnim("Move");
      break;
    case TurtleState::WALKING:
      _isFall = false;
      if (inShell) {
        inShell = isClear = false;
        // Coming out of the shell needs the full Walk, because entering it replaced the animation
        // and stopped the throwing routine.
        Walk();
      } else {
        // A turtle that has just landed only needs its speed back: FALLING already started the
        // walking animation and left the routines running.
        currentVelocity = {walkVelocity.x * direct, walkVelocity.y, 0};
      }
      break;
    case TurtleState::SHELL:
      if (isClear) {
        // Stopped where it slid; its picture and its timer go on as they were.
        isClear = false;
        currentVelocity = {};
        break;
      }
      inShell = true;
      PlayAnim("Cover");
      currentVelocity = {};
      // Ends the throwing routine as well as an older OutShell, so just one timer can bring the
      // turtle out.
      StopAllRoutines();
      StartRoutine(OutShell());
      break;
    case TurtleState::SPINNING:
      isClear = true;
      PlayAnim("CoverRotate");
      // Away from the hero; a hero at exactly its x sends it right.
      direct = HeroX() > gameObject().position().x ? -1 : 1;
      ApplyFacing();
      currentVelocity = {clearVelocity.x * direct, clearVelocity.y, 0};
      // Each kick restarts the wait: a shell kicked 4 s into its rest slides with a full
      // timeInShell ahead of it. A stomp that stops the slide does not, so with 5 s, a shell
      // stopped 2 s after the kick opens 3 s later.
      StopAllRoutines();
      StartRoutine(OutShell());
      break;
    case TurtleState::FLYING:
    // Start writes these two straight into state_ and Walk sets up their movement, so there is
    // nothing to do on entry.
    case TurtleState::HOPPING: break;
  }
}

void EnemyRua::ClearRua() { SetTurtle(TurtleState::SPINNING); }

eng::Routine EnemyRua::OutShell() {
  co_await eng::WaitSeconds(timeInShell);
  SetTurtle(TurtleState::WALKING);
}

// --- walking, flying, hopping ---------------------------------------------------------------------

void EnemyRua::Walk() {
  if (isFly && !isJump) {
    PlayAnim("Fly");
    // MoveToStep times the first leg from point 0, so the turtle must stand there for its speed to
    // come out right.
    if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
    moveStepDirect = 1;
    MoveToStep(0);
    currentVelocity = {};
  } else {
    PlayAnim(isJump ? "Fly" : "Move");
    currentVelocity = {walkVelocity.x * direct, walkVelocity.y, 0};
  }
  if (hasHammer || hasDart) {
    // Walk can run again after a shell or a drop; without this a second throwing loop would run
    // beside the first.
    StopAllRoutines();
    StartRoutine(RuaNem());
  }
}

// Starts one leg of the patrol and, when it completes, calls itself for the next. The check at the
// top ends the chain once the turtle has died or lost its wings.
void EnemyRua::MoveToStep(int stepIndex) {
  if (!isFly || isJump || died) return;
  const int n = static_cast<int>(moveStepPos.size());
  if (n < 2) {
    LogOnce("a flying turtle needs a path of two points or more; it stays where it is");
    return;
  }
  // The direction changes only at the two ends. With three points the turtle visits 0, 1, 2, 1, 0
  // and so on.
  if (stepIndex >= n - 1) moveStepDirect = -1;
  else if (stepIndex == 0) moveStepDirect = 1;
  const int next = stepIndex + moveStepDirect;
  const eng::Vec3 from = moveStepPos[stepIndex], to = moveStepPos[next];
  const eng::Vec3 d = to - from;
  const float speed = std::hypot(walkVelocity.x, walkVelocity.y);
  // The length of walkVelocity is the speed along the path, whatever the leg's slope: (3, 4) gives
  // 5 units/s, so a 10-unit leg takes 2 s.
  const float seconds = speed > 0 ? std::hypot(d.x, d.y) / speed : 0;
  pathMove_ = engine().tweens().Move(&gameObject(), to, seconds).SetEase(eng::Ease::Linear).OnComplete([this, next] {
    MoveToStep(next);
  });
  // A leg with equal x at both ends faces left here; on a vertical patrol Tick then turns the
  // turtle toward the hero.
  direct = from.x < to.x ? 1 : -1;
  ApplyFacing();
}

void EnemyRua::Jump(LevelSession& game, float dt) {
  if (!isJump || !character()) return;
  // Sets the upward speed instead of adding to it, so every hop takes off alike; the x speed stays
  // as it was.
  if (character()->isGrounded()) currentVelocity.y = velocityJump;
  else Fall(game.Gravity() * kHopGravityRatio, dt);
  character()->Move(currentVelocity * dt);
}

void EnemyRua::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) {
    if (game.InReadyState() && !isFly) SettleWhileReady(dt);
    return;
  }
  if (!died && running) {
    if (isJump) {
      Jump(game, dt);
    } else if (isFly) {
      const bool vertical = moveStepPos.size() == 2 && std::fabs(moveStepPos[0].x - moveStepPos[1].x) < kVerticalPathWidth;
      const float x = gameObject().position().x, heroX = HeroX();
      // Calls the base version by name, because this class's own ChangeDirect returns at once
      // while isFly is set.
      if (vertical && ((direct == 1 && x > heroX) || (direct == -1 && x < heroX))) Enemy::ChangeDirect(nullptr);
    } else {
      // _isFall marks the drop after losing the wings; touching ground ends it and gives back the
      // walking speed that FALLING had cleared.
      if (_isFall && character() && character()->isGrounded()) SetTurtle(TurtleState::WALKING);
      Move(dt);
    }
    if (OutsideLevel()) Remove();
  }
  CheckToRunEffectDie(dt);
  if (_falling && character() && character()->isGrounded()) {
    _falling = false;
    // Restores the x speed and the animation that RunFromCloud replaced.
    Walk();
  }
}

// Tries a throw at once and then every periodHammer seconds until death. A try that fails the
// checks still waits the whole period, so a hero who steps into range may have that long before
// the first throw.
eng::Routine EnemyRua::RuaNem() {
  while (!died) {
    LevelSession* game = session();
    if (game && game->LevelRunning() && !inShell && std::fabs(HeroX() - gameObject().position().x) < kThrowRange) {
      if (eng::GameObject* piece = SpawnCopy(gameObject(), hammer, PointOr(hammerPos, gameObject()), loggedHammer_))
        if (auto* thrown = piece->GetBehaviour<HammerBullet>()) thrown->Fire(direct, hasDart);
    }
    co_await eng::WaitSeconds(periodHammer);
  }
}

// --- contacts and deaths ----------------------------------------------------------------------------

void EnemyRua::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  switch (state_) {
    case TurtleState::FLYING:
    case TurtleState::HOPPING: SetTurtle(TurtleState::FALLING); break;
    case TurtleState::FALLING:
    case TurtleState::WALKING: SetTurtle(TurtleState::SHELL); break;
    case TurtleState::SHELL: ClearRua(); break;
    // isClear is still set here, so SetTurtle takes its short branch and only stops the slide.
    case TurtleState::SPINNING: SetTurtle(TurtleState::SHELL); break;
  }
}

void EnemyRua::PlayerCollision(LevelHero& hero) {
  if (died || inert()) return;
  // Star power is tested first on both paths, so it kills in any state. After a landing from above
  // the hero bounces, whatever became of the turtle.
  if (hero.isCollisionBottom()) {
    if (hero.HasStarPower()) EnemyDie(1);
    else if (x2WhenDie) X2WhenDie();
    else PlayerJumpOnTop(hero);
    hero.PlayerJumpAfterCollisionEnemy();
  } else if (hero.HasStarPower()) {
    EnemyDie(1);
  } else if (state_ == TurtleState::SHELL) {
    ClearRua();
  } else {
    hero.HitByEnemy();
  }
}

void EnemyRua::OnEnemyContact(Enemy& other) {
  // The victim is thrown the way the shell travels. A resting shell ignores the contact, and other
  // turtles turn round.
  if (state_ == TurtleState::SPINNING) other.EnemyDie(currentVelocity.x > 0 ? 1 : -1);
  else if (state_ != TurtleState::SHELL) ChangeDirect(nullptr);
}

void EnemyRua::ChangeDirect(EnemyChangeDirect* marker) {
  if (isFly) return;
  // A shell passes markers that are clearAble, while a walking turtle turns at them. A call
  // without a marker still turns a shell.
  if (inShell && marker && marker->clearAble) return;
  Enemy::ChangeDirect(marker);
}

void EnemyRua::EnemyHitBullet(int directDie) {
  // Returns before CheckToAddStar, so an armoured turtle gives nothing for a bullet either.
  if (hasAoGiap) return;
  CheckToAddStar();
  EnemyDie(directDie);
}

bool EnemyRua::EnemyDie(int directDie) {
  // Stops the flight before the base death begins, so the path no longer moves the body.
  pathMove_.Kill();
  return Enemy::EnemyDie(directDie);
}

void EnemyRua::RunFromCloud() {
  if (died) return;
  if (anim()) PlayAnim("Cover", false);
  currentVelocity = {0, kDropUpSpeed, 0};
  _falling = true;
}

// Tick does not advance pathMove_, so its LevelRunning check cannot hold a flying turtle still;
// the tween is paused and resumed here.
void EnemyRua::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = session();
  if (!game) return;
  // The session publishes before it changes its state.
  if (e.pause && game->InPlayState()) pathMove_.Pause();
  else if (!e.pause && game->Paused()) pathMove_.Play();
}
