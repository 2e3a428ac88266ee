// Trap: delayed, pausable animated traps (see the header).
#include "level/hazards/trap.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "engine/routines/routine.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/enemy_calls.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Keeps a trap's running state in the enabled flag of its SpriteAnimator rather than in a field of
// its own. OnEnable switches it off and starts the delay routine, which switches it on; pause
// events then toggle it. Contact harm is separate and depends on play, not on the animation.
GAME_DEFINE_BEHAVIOUR(Trap)

void Trap::DescribeFields(eng::FieldList<Trap>& f) {
  f.add("animator", &Trap::animator).add("delayTime", &Trap::delayTime).add("enemyDie", &Trap::enemyDie);
}

void Trap::DescribeHandlers(HandlerList<Trap>& h) { h.Event(EventConst::GAME_PAUSE, &Trap::EventGamePause); }

void Trap::SetAnimation(bool on) {
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  // An object without a SpriteAnimator is left alone, so a still trap can hurt too.
  if (auto* a = o->GetBehaviour<eng::SpriteAnimator>()) a->SetEnabled(on);
}

bool Trap::animationOn() const {
  const eng::GameObject* o = animator ? animator.get() : &gameObject();
  auto* a = o->GetBehaviour<eng::SpriteAnimator>();
  return a && a->enabled();
}

void Trap::OnEnable() {
  // Stopped before the wait begins, so the trap holds still through delayTime.
  SetAnimation(false);
  StartRoutine(DelayedStart());
}

eng::Routine Trap::DelayedStart() {
  co_await eng::WaitSeconds(delayTime);
  SetAnimation(true);
}

void Trap::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing()) return;
  if (LevelHero* hero = hazard::HeroOf(other)) {
    // A hero with star power also ends here and is not tested as an enemy.
    hazard::HurtUnlessStar(*hero);
  } else if (other.gameObject().CompareTag(Tag::ENEMY) && enemyDie &&
             !ReadBoolField(other.gameObject(), "ignoreTrap")) {
    EnemyCalls::Kill(other.gameObject(), 1);
  }
}

void Trap::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = hazard::Session();
  // Without a session there is no state to compare, so the animation stays as it is.
  if (!game) return;
  // The session publishes before it changes state: a pause arrives while
  // still playing, a resume while still paused.
  if (e.pause && game->LevelRunning()) SetAnimation(false);
  else if (!e.pause && game->Paused()) SetAnimation(true);
}
