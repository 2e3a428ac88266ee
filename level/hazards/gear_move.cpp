// GearMove: gears on a looping path (see the header).
#include "level/hazards/gear_move.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Update waits until the hero has started playing, places the gear on the first point and starts
// the loop once. After that MoveToStep keeps itself going, each finished tween starting the next,
// while Update only turns the gear. movement_ holds the latest tween for pausing and destruction.
GAME_DEFINE_BEHAVIOUR(GearMove)

void GearMove::DescribeFields(eng::FieldList<GearMove>& f) {
  f.add("moveSteps", &GearMove::moveSteps)
      .add("velocity", &GearMove::velocity)
      .add("gearOb", &GearMove::gearOb)
      .add("running", &GearMove::running)
      .add("moveStepDirect", &GearMove::moveStepDirect);
}

void GearMove::DescribeHandlers(HandlerList<GearMove>& h) {
  h.Event(EventConst::GAME_PAUSE, &GearMove::EventGamePause);
}

// Turning and travel both go through this, so the two act on the same object.
eng::GameObject* GearMove::Moving() { return gearOb ? gearOb.get() : &gameObject(); }

void GearMove::Update() {
  // The moving gear turns, not the path.
  if (spinSpeed != 0 && hazard::Playing()) {
    eng::GameObject* gear = Moving();
    gear->SetLocalRotation(gear->localRotation() + spinSpeed * engine().clock().deltaTime());
  }
  // running stays set, so later frames cannot start a second chain.
  if (running || moveSteps.empty()) return;
  LevelHero* hero = hazard::Hero();
  if (!hero || !hero->StartedPlaying()) return;
  running = true;
  if (eng::GameObject* first = moveSteps[0].get()) Moving()->SetPosition(first->position());
  // The argument is the step being left, not the goal: forwards, the gear stands on point 0 and
  // heads for point 1.
  MoveToStep(moveStepDirect == 1 ? 0 : static_cast<int>(moveSteps.size()) - 1);
}

void GearMove::MoveToStep(int i) {
  const int count = static_cast<int>(moveSteps.size());
  if (count == 0) return;
  int next = i + moveStepDirect;
  // With four points, step 3 forwards gives 4 and wraps to 0; step 0 backwards gives -1 and wraps
  // to 3.
  if (next >= count) next = 0;
  if (next < 0) next = count - 1;
  target_ = next;
  eng::GameObject* point = moveSteps[next].get();
  eng::GameObject* gear = Moving();
  // Without a point object no tween starts and the chain ends here.
  if (!point) return;
  const eng::Vec3 to = point->position();
  const float speed = velocity.Length();
  // Time follows distance, which keeps the speed steady over uneven gaps: velocity (3, 4, 0) is 5
  // units/s, so 10 units take 2 s.
  const float seconds = speed > 0 ? (to - gear->position()).Length() / speed : 0;
  movement_ = engine()
                  .tweens()
                  .Move(gear, to, seconds)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([this, next] { MoveToStep(next); });
}

void GearMove::EventGamePause(const GamePauseEvent& e) {
  if (e.pause) movement_.Pause();
  else movement_.Play();
}
