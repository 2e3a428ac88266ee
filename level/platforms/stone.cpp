// Stone: the rock that dips and then travels (see the header).
#include "level/platforms/stone.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_session.h"
#include "level/platforms/platform_rider.h"

// Carries the hero on a rock whose whole journey is one tween sequence, held in movement_. A
// landing that passes the checks attaches the rider, and the first such landing also builds the
// sequence. player_ remembers who was attached so that the exit releases that rider, and the pause
// handler stops and resumes the same sequence.
GAME_DEFINE_BEHAVIOUR(Stone)

void Stone::DescribeFields(eng::FieldList<Stone>& f) {
  f.add("target", &Stone::target).add("velocity", &Stone::velocity).add("moveToTarget", &Stone::moveToTarget);
}

void Stone::DescribeHandlers(HandlerList<Stone>& h) { h.Event(EventConst::GAME_PAUSE, &Stone::EventGamePause); }

void Stone::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing()) return;
  PlatformRider* rider = platforms::RiderOf(other);
  if (!rider || !rider->StandsOnGround() || rider->RidesPlatform()) return;
  // The rider must be above the stone's own y; a contact at the same height or from below does not
  // count as a landing.
  if (rider->RiderPosition().y <= gameObject().position().y) return;
  player_ = rider;
  rider->InLadder(true, &gameObject(), true);
  // moveToTarget is also a data field: a stone loaded with it true still carries the rider but
  // does not start moving.
  if (!moveToTarget) StartMoving();
}

void Stone::OnTriggerExit(eng::Collider& other) {
  PlatformRider* rider = platforms::RiderOf(other);
  // A rider whose entry was refused was never recorded, so its exit must not release anything.
  if (!rider || rider != player_) return;
  rider->InLadder(false, &gameObject(), true);
  player_ = nullptr;
}

void Stone::StartMoving() {
  moveToTarget = true;
  eng::GameObject* self = &gameObject();
  // Read once, so the rise ends exactly where the dip began: from y 4 down to 3.5, then back to 4.
  const float startY = self->position().y;
  eng::TweenSystem& tw = engine().tweens();
  eng::Sequence s = tw.CreateSequence();
  s.Append(tw.MoveY(self, startY - kDipDepth, kDipSeconds)).Append(tw.MoveY(self, startY, kRiseSeconds));
  if (eng::GameObject* to = target.get()) {
    eng::Vec3 end = to->position();
    // Keeps the stone's own depth, so the target sets only x and y.
    end.z = self->position().z;
    const eng::Vec3 from{self->position().x, startY, end.z};
    // A distance of 6 at velocity 3 takes 2 s; a velocity of zero or less gives 0 s instead of a
    // division by zero.
    const float seconds = velocity > 0 ? (end - from).Length() / velocity : 0;
    s.Append(tw.Move(self, end, seconds).SetEase(eng::Ease::Linear));
  }
  movement_ = s;
}

void Stone::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = hazard::Session();
  if (!game) return;
  // Both tests read the session as it is when the event arrives: a pause counts while the level is
  // running, a resume while the session still reports Paused.
  if (e.pause && game->LevelRunning()) movement_.Pause();
  else if (!e.pause && game->Paused()) movement_.Play();
}
