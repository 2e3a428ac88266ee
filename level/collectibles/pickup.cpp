// Pickup (see the header).
#include "level/collectibles/pickup.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Supplies the steps the pickup kinds combine. A kind's collect method sets isCollected, plays the
// burst and calls RemoveLater, whose routine ends in the virtual Remove, so a kind can change
// where it goes. The pull and the collect delay work separately, through speed and collectAble.
GAME_DEFINE_BEHAVIOUR(Pickup)

void Pickup::DescribeFields(eng::FieldList<Pickup>& f) {
  f.add("fxRenderer", &Pickup::fxRenderer)
      .add("fxRendererCollect", &Pickup::fxRendererCollect)
      .add("score", &Pickup::score)
      .add("isCollected", &Pickup::isCollected)
      .add("speed", &Pickup::speed)
      .add("moveToPlayer", &Pickup::moveToPlayer)
      .add("collectAble", &Pickup::collectAble);
}

void Pickup::PlayCollectEffect() {
  if (fxRenderer) fxRenderer->SetActive(false);
  if (eng::GameObject* fx = fxRendererCollect.get()) {
    fx->SetActive(true);
    if (auto* burst = fx->GetBehaviour<eng::ParticleSystem>()) burst->Play();
  }
}

void Pickup::ShowIdle() {
  if (fxRenderer) fxRenderer->SetActive(true);
  if (fxRendererCollect) fxRendererCollect->SetActive(false);
}

void Pickup::RemoveLater() { StartRoutine(RemoveRoutine()); }

eng::Routine Pickup::RemoveRoutine() {
  co_await eng::WaitSeconds(kRemoveDelay);
  Remove();
}

void Pickup::Remove() { gameObject().scene()->Destroy(&gameObject()); }

bool Pickup::PullTowardHero(float dt, float snapDistance) {
  LevelHero* hero = LevelSession::current ? LevelSession::current->Hero() : nullptr;
  if (!hero) return false;
  const eng::Vec3 at = gameObject().position(), target = hero->Position();
  // The share is capped at 1 so a long frame cannot overshoot: at speed 6, 0.1 s covers 0.6 of the
  // remaining way and 0.2 s lands on the hero. The pickup keeps its own z.
  eng::Vec3 next = eng::Vec3::Lerp(at, {target.x, target.y, at.z}, std::min(1.f, speed * dt));
  if (snapDistance > 0 && (next.xy() - target.xy()).Length() < snapDistance) next = {target.x, target.y, at.z};
  gameObject().SetPosition(next);
  return true;
}

void Pickup::RestartCollectDelay() {
  collectAble = false;
  // An earlier wait left running would end first and make the pickup collectable too soon.
  StopRoutine(collectDelay_);
  collectDelay_ = StartRoutine(CollectDelayRoutine());
}

eng::Routine Pickup::CollectDelayRoutine() {
  co_await eng::WaitSeconds(kCollectDelay);
  collectAble = true;
}
