// FallStone: stones that drop on the hero (see the header).
#include "level/hazards/fall_stone.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Update watches the hero's horizontal distance until Fall releases the stone, then calls Step
// every frame until the stone is below the screen and destroyed. Nothing advances while the level
// is not running, the delay included.
GAME_DEFINE_BEHAVIOUR(FallStone)

void FallStone::DescribeFields(eng::FieldList<FallStone>& f) {
  f.add("offsetXToRun", &FallStone::offsetXToRun)
      .add("delayToRun", &FallStone::delayToRun)
      .add("followings", &FallStone::followings)
      .add("character", &FallStone::character)
      .add("falling", &FallStone::falling)
      .add("velocity", &FallStone::velocity);
}

void FallStone::Fall() {
  if (falling) return;
  velocity.x = 0;
  // Set before the loop, because stones may list each other: the check at the top then ends the
  // recursion.
  falling = true;
  for (eng::ObjectRef& ref : followings)
    if (eng::GameObject* o = ref.get())
      if (auto* stone = o->GetBehaviour<FallStone>()) stone->Fall();
}

void FallStone::Step(float dt) {
  _time += dt;
  // Velocity gathers no gravity during the delay, so the fall starts from the stored velocity.
  // Each follower counts its own delayToRun.
  if (_time <= delayToRun) return;
  // With a gravity of -10 the stone gains -3 units/s each second.
  velocity.y += hazard::Gravity() * kGravityRatio * dt;
  eng::GameObject* mover = character ? character.get() : nullptr;
  auto* controller = mover ? mover->GetBehaviour<eng::CharacterController>() : nullptr;
  if (controller) controller->Move(velocity * dt);
  else gameObject().Translate(velocity * dt);
}

void FallStone::Update() {
  if (!hazard::Playing()) return;
  if (!falling) {
    LevelHero* hero = hazard::Hero();
    if (hero && std::fabs(hero->Position().x - gameObject().position().x) <= offsetXToRun) Fall();
  }
  if (!falling) return;
  Step(engine().clock().deltaTime());
  if (hazard::BelowScreen(engine(), gameObject().position())) gameObject().scene()->Destroy(&gameObject());
}
