// Ladder: moving, falling and tilting platforms (see the header).
#include "level/platforms/ladder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/sprite_animator.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_session.h"
#include "level/platforms/platform_rider.h"

// Moves one platform piece in a way picked by `ladderType`. Back-and-forth and looping paths start
// themselves on the first Update in which the level runs, while the other moving types wait for
// PlayerIn to record the rider and the time and set `running`. Path travel is a chain of tweens,
// each starting the next through MoveToStep; falling and tilting are stepped by Update once
// `delayToRun` has passed. A fall ends in ReturnAfterFall, which resets the shared state so that
// the ladder can be stepped on again.
GAME_DEFINE_BEHAVIOUR(Ladder)

void Ladder::DescribeFields(eng::FieldList<Ladder>& f) {
  f.add("velocity", &Ladder::velocity)
      .add("minVelocity", &Ladder::minVelocity)
      .add("seesawRotaionSpeed", &Ladder::seesawRotaionSpeed)
      .add("seesawMaxAngle", &Ladder::seesawMaxAngle)
      .add("ladderType", &Ladder::ladderType)
      .add("ladderOb", &Ladder::ladderOb)
      .add("moveStepDirect", &Ladder::moveStepDirect)
      .add("followLadder", &Ladder::followLadder)
      .add("delayToRun", &Ladder::delayToRun)
      .add("delayToFollowRun", &Ladder::delayToFollowRun)
      .add("delayToReturn", &Ladder::delayToReturn)
      .add("animator", &Ladder::animator)
      .add("running", &Ladder::running)
      .add("moveStepPos", &Ladder::moveStepPos);
}

void Ladder::DescribeHandlers(HandlerList<Ladder>& h) { h.Event(EventConst::GAME_PAUSE, &Ladder::EventGamePause); }

eng::GameObject* Ladder::Piece() { return ladderOb ? ladderOb.get() : &gameObject(); }

// With the default velocity {2, 2, 0} this gives {0, -2, 0}. That start speed serves the first
// fall only, since ReturnAfterFall leaves the velocity at zero.
void Ladder::OnCreate() {
  // A falling ladder of the template falls at its own speed from the start;
  // one the generator places is set to start from rest by Init.
  if (ladderType == LadderType::FALL) velocity = {0, -velocity.y, 0};
}

void Ladder::Start() {
  // Kept in local space because ReturnAfterFall puts the piece back with SetLocalPosition.
  startPos_ = Piece()->localPosition();
  PlayAnimation(ladderType == LadderType::FALL ? "FallIdle" : "Idle");
}

void Ladder::Init(LadderType type, std::vector<eng::Vec2> path) {
  if (type == LadderType::FALL) velocity = {0, 0, 0};
  ladderType = type;
  moveStepPos = std::move(path);
}

// A seesaw is left out: as the piece's child the hero would turn with it.
bool Ladder::CarriesAsChild() const {
  return ladderType == LadderType::FALL || ladderType == LadderType::MOVE_STEP ||
         ladderType == LadderType::MOVE_STEP_LOOP || ladderType == LadderType::MOVE_FORWARD;
}

void Ladder::Run() {
  if (ladderType != LadderType::MOVE_STEP && ladderType != LadderType::MOVE_STEP_LOOP) return;
  // Set before the path is checked, so a path that is too short is logged once and not on every
  // frame.
  running = true;
  if (moveStepPos.size() < 2) {
    // One point is no path: the platform stays where it is.
    eng::LogError("Ladder: " + gameObject().name() + " has a path of " + std::to_string(moveStepPos.size()) +
                  " point(s) and stays still");
    return;
  }
  Piece()->SetPosition(eng::Vec3(moveStepPos[0], Piece()->position().z));
  if (ladderType == LadderType::MOVE_STEP_LOOP || moveStepDirect == 1) MoveToStep(0);
  else MoveToStep(static_cast<int>(moveStepPos.size()) - 1);
}

// `i` is the point the leg starts from, and the tween's completion calls this again with the point
// just reached.
void Ladder::MoveToStep(int i) {
  const int count = static_cast<int>(moveStepPos.size());
  if (count < 2) return;
  int next = i + moveStepDirect;
  switch (ladderType) {
    case LadderType::MOVE_STEP:
      // The direction flips as soon as an end is chosen as the target, ready for the leg after it.
      // With three points and a start at 0 the targets run 1, 2, 1, 0, 1.
      next = std::clamp(next, 0, count - 1);
      if (next == count - 1) moveStepDirect = -1;
      if (next == 0) moveStepDirect = 1;
      break;
    case LadderType::MOVE_STEP_LOOP:
      if (next >= count) next = 0;
      if (next < 0) next = count - 1;
      break;
    case LadderType::MOVE_FORWARD:
      if (next >= count || next < 0) {
        // `running` stays true here, so later steps onto the piece do not start the trip again.
        target_ = -1;  // the end of the line: it stays there
        return;
      }
      break;
    default: return;
  }
  target_ = next;
  eng::GameObject* piece = Piece();
  const eng::Vec3 from = piece->position();
  const eng::Vec3 to(moveStepPos[next], from.z);
  const float speed = velocity.Length();
  // The default velocity has length 2.83, so a leg of 5.66 units takes 2 seconds. A zero speed
  // gives a duration of 0 instead of a division by zero.
  const float seconds = speed > 0 ? (to - eng::Vec3(moveStepPos[i], from.z)).Length() / speed : 0;
  // `movement_` holds the current leg, the one that pausing acts on. The callback keeps a bare
  // `this`, which is why OnDestroying kills the tween.
  movement_ = engine()
                  .tweens()
                  .Move(piece, to, seconds)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([this, next] { MoveToStep(next); });
}

void Ladder::PlayerIn(PlatformRider* rider) {
  if (running || !rider || !ladderOb) return;
  timeRun_ = static_cast<float>(engine().clock().time());
  running = true;
  player_ = rider;
  playerInLeft_ = rider->RiderPosition().x < Piece()->position().x;
  if (ladderType == LadderType::FALL) {
    fallStarted_ = false;
    PlayAnimation("Shake");
    // The return is timed from the step, not from the start of the fall, so the fall lasts
    // `delayToReturn` minus `delayToRun`. Stopping the earlier routine keeps a single return
    // pending.
    StopRoutine(returnRoutine_);
    returnRoutine_ = StartRoutine(ReturnAfterFall());
  }
  if (ladderType == LadderType::MOVE_FORWARD) {
    if (moveStepPos.size() < 2) {
      eng::LogError("Ladder: " + gameObject().name() + " has a path of " + std::to_string(moveStepPos.size()) +
                    " point(s) and stays still");
    } else {
      Piece()->SetPosition(eng::Vec3(moveStepPos[0], Piece()->position().z));
      // The trip starts at point 0, where a direction of -1 would give the target -1 and end it at
      // once.
      moveStepDirect = 1;
      MoveToStep(0);
    }
  }
  if (followLadder) StartRoutine(StartFollower(rider));
}

// Leaves `timeRun_` and `running` alone, so a new rider does not restart the delay.
void Ladder::MarkRider(PlatformRider* rider) {
  if (!rider) return;
  player_ = rider;
  playerInLeft_ = rider->RiderPosition().x < Piece()->position().x;
}

eng::Routine Ladder::StartFollower(PlatformRider* rider) {
  co_await eng::WaitSeconds(delayToFollowRun);
  // Tested again because the reference may have changed during the wait.
  if (!followLadder) co_return;
  if (auto* next = followLadder->GetBehaviourInChildren<Ladder>()) next->PlayerIn(rider);
}

void Ladder::Update() {
  LevelSession* game = hazard::Session();
  if (!game || !game->LevelRunning()) return;
  // A hero who lost the attempt is no longer on anything.
  if (!game->InPlayState()) player_ = nullptr;
  if (!running) {
    // Does nothing for types that wait for the hero; they come back here each frame until PlayerIn
    // sets `running`.
    Run();
    return;
  }
  if (engine().clock().time() - timeRun_ < delayToRun) return;
  const float dt = engine().clock().deltaTime();
  if (ladderType == LadderType::SEESAW) TickSeesaw(dt);
  else if (ladderType == LadderType::FALL) TickFall(dt);
}

// The angle holds when nobody rides; the seesaw does not level itself. At the default 60 degrees
// per second it goes from level to the 35 degree limit in about 0.58 seconds.
void Ladder::TickSeesaw(float dt) {
  if (!player_ || !player_->RidesPlatform()) return;
  eng::GameObject* piece = Piece();
  float angle = piece->localRotation() + (playerInLeft_ ? seesawRotaionSpeed : -seesawRotaionSpeed) * dt;
  angle = std::clamp(angle, -seesawMaxAngle, seesawMaxAngle);
  piece->SetLocalRotation(angle);
  // Read after the tilt, so a hero who crosses the middle reverses it on the next frame.
  playerInLeft_ = player_->RiderPosition().x < piece->position().x;
}

void Ladder::TickFall(float dt) {
  if (!fallStarted_) {
    fallStarted_ = true;
    PlayAnimation("FallIdle");
    if (auto* creak = gameObject().GetBehaviourInChildren<eng::AudioSource>()) creak->Play();
  }
  // `minVelocity.y` is a floor: with the default of -10, a computed -10.3 becomes -10.
  velocity.y = std::max(velocity.y + hazard::Gravity() / 6 * dt, minVelocity.y);
  eng::GameObject* piece = Piece();
  piece->SetPosition(piece->position() + velocity * dt);
}

eng::Routine Ladder::ReturnAfterFall() {
  co_await eng::WaitSeconds(delayToReturn);
  eng::GameObject* piece = Piece();
  // A hero still standing on it steps off where he is rather than being
  // carried back up with the piece.
  if (player_ && player_->RidesPlatform()) player_->InLadder(false, piece, true);
  // LadderOb ignores a hero while a rider is recorded, so this must be cleared before the ladder
  // can be stepped on again. Clearing `running` also ends the fall, as Update then no longer
  // reaches TickFall.
  player_ = nullptr;
  running = false;
  fallStarted_ = false;
  velocity = {0, 0, 0};
  piece->SetLocalPosition(startPos_);
  PlayAnimation("Return");
}

void Ladder::PlayAnimation(const char* state) {
  eng::GameObject* o = animator ? animator.get() : nullptr;
  if (!o) return;
  if (auto* a = o->GetBehaviour<eng::SpriteAnimator>()) a->Play(state, true);
}

// Only the path tween needs this call; falling and tilting stop by themselves when Update finds
// the level not running.
void Ladder::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = hazard::Session();
  if (!game) return;
  // The session publishes before it changes state: a pause arrives while
  // still playing, a resume while still paused.
  if (e.pause && game->LevelRunning()) movement_.Pause();
  else if (!e.pause && game->Paused()) movement_.Play();
}
