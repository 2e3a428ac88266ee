// Thorny: thorn blocks (see the header).
#include "level/hazards/thorny.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/enemy_calls.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Turns a trigger entry during play into harm: a collider that yields a hero goes to the star
// check, and otherwise only an ENEMY tag leads to a kill.
GAME_DEFINE_BEHAVIOUR(Thorny)

void Thorny::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing()) return;
  if (LevelHero* hero = hazard::HeroOf(other)) hazard::HurtUnlessStar(*hero);
  else if (other.gameObject().CompareTag(Tag::ENEMY)) EnemyCalls::Kill(other.gameObject(), 1);
}
