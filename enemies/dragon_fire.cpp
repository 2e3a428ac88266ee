// DragonFire: flight, burn-out and contacts (see the header).
#include "enemies/dragon_fire.h"

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Moves a fireball by its velocity each frame between Fire and Remove, with `firing` as the switch
// that both Update and OnTriggerEnter test. Fire starts the BurnOut timer. The timer, a hero
// contact and a platform contact all end in Remove, which clears `firing` first, so a further
// contact in the same frame does nothing.
GAME_DEFINE_BEHAVIOUR(DragonFire)

void DragonFire::DescribeFields(eng::FieldList<DragonFire>& f) {
  f.add("velocity", &DragonFire::velocity).add("firing", &DragonFire::firing).add("lifeSeconds", &DragonFire::lifeSeconds);
}

void DragonFire::Fire(int direct) {
  SoundManager::PlaySound(ESound::ENEMY_SHOOT);
  if (direct == -1) velocity.x = -velocity.x;
  firing = true;
  // Ends a timer left by an earlier Fire, which would otherwise put this flight out early.
  StopAllRoutines();
  StartRoutine(BurnOut());
  eng::Vec3 s = gameObject().localScale();
  // Mirrors the picture: scale x 1 with `direct` -1 gives -1, while a `direct` of 0 would flatten
  // it.
  gameObject().SetLocalScale({s.x * static_cast<float>(direct), s.y, s.z});
}

eng::Routine DragonFire::BurnOut() {
  co_await eng::WaitSeconds(lifeSeconds);
  Remove();
}

void DragonFire::Remove() {
  firing = false;
  StopAllRoutines();
  if (!gameObject().destroyPending()) gameObject().scene()->Destroy(&gameObject());
}

void DragonFire::Update() {
  if (!firing || !hazard::Playing()) return;
  gameObject().Translate(velocity * engine().clock().deltaTime());
}

void DragonFire::OnTriggerEnter(eng::Collider& other) {
  if (!firing || !hazard::Playing()) return;
  if (LevelHero* hero = hazard::HeroOf(other)) {
    // Unlike the other enemies' shots, star power is no shield against it.
    hero->HitByEnemy();
    Remove();
    return;
  }
  const int layer = other.gameObject().layer();
  if (layer == Constant::Layer::PLATFORM || layer == Constant::Layer::ONEWAY_PLATFORM) Remove();
}
