// CastleFire: the rising fireball (see the header).
#include "level/hazards/castle_fire.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Drives the fireball as a chain of tweens. OnEnable puts it on the first path point and waits a
// random moment; MoveToStep then tweens it to a neighbouring point and, on completion, calls
// itself for that point. movement_ is replaced at each stage, so pausing, resuming and destruction
// act on the move or wait that is current.
GAME_DEFINE_BEHAVIOUR(CastleFire)

void CastleFire::DescribeFields(eng::FieldList<CastleFire>& f) {
  f.add("minVelocity", &CastleFire::minVelocity)
      .add("velocity", &CastleFire::velocity)
      .add("moveStepDirect", &CastleFire::moveStepDirect)
      .add("moveStepPos", &CastleFire::moveStepPos);
}

void CastleFire::DescribeHandlers(HandlerList<CastleFire>& h) {
  h.Event(EventConst::GAME_PAUSE, &CastleFire::EventGamePause);
}

void CastleFire::PlaceAt(int i) {
  // An empty path leaves the object where its template put it.
  if (i < 0 || i >= static_cast<int>(moveStepPos.size())) return;
  eng::Vec3 p = gameObject().position();
  gameObject().SetPosition({moveStepPos[i].x, moveStepPos[i].y, p.z});
}

void CastleFire::Init(const std::vector<eng::Vec2>& points) {
  moveStepPos = points;
  PlaceAt(0);
}

void CastleFire::OnEnable() {
  eng::Vec3 s = gameObject().localScale();
  normalScale = {s.x, s.y};
  PlaceAt(0);
  moveStepDirect = 1;
  // Ends the chain of an earlier enable, so two chains never drive the same object.
  movement_.Kill();
  movement_ = engine()
                  .tweens()
                  .DelayedCall(AppUtils::RandomFloat(0, kMaxStartDelay), [this] { MoveToStep(0); })
                  .SetTarget(&gameObject());
}

void CastleFire::MoveToStep(int i) {
  const int last = static_cast<int>(moveStepPos.size()) - 1;
  // A move needs at least two points. The direction is reset at both ends, so next stays inside
  // the path: with two points, step 1 turns to -1 and next is 0.
  if (last < 1 || i < 0 || i > last) return;
  if (i == last) moveStepDirect = -1;
  if (i == 0) moveStepDirect = 1;
  const int next = i + moveStepDirect;
  eng::Vec3 s = gameObject().localScale();
  // A negative y scale mirrors the picture for the way down.
  gameObject().SetLocalScale({s.x, moveStepDirect > 0 ? normalScale.y : -normalScale.y, s.z});

  const eng::Vec3 from = gameObject().position();
  const eng::Vec3 to{moveStepPos[next].x, moveStepPos[next].y, from.z};
  const float speed = velocity.Length();
  // The default velocity (2, 2, 0) is about 2.83 units/s, so a path of 5.66 units takes 2 s. Zero
  // speed gives a zero duration instead of a division by zero.
  const float seconds = speed > 0 ? (to - from).Length() / speed : 0;
  const bool fromBottom = i == 0;
  movement_ = engine()
                  .tweens()
                  .Move(&gameObject(), to, seconds)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([this, next, fromBottom] {
                    // Arriving from the bottom it turns at once; arriving from any other point it
                    // rests first.
                    if (fromBottom) {
                      MoveToStep(next);
                      return;
                    }
                    movement_ = engine()
                                    .tweens()
                                    .DelayedCall(kRestSeconds, [this, next] { MoveToStep(next); })
                                    .SetTarget(&gameObject());
                  });
}

void CastleFire::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing()) return;
  if (LevelHero* hero = hazard::HeroOf(other)) hero->HitByEnemy();
}

void CastleFire::EventGamePause(const GamePauseEvent& e) {
  if (e.pause) movement_.Pause();
  else movement_.Play();
}
