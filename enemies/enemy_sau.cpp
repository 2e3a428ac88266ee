// EnemySau: the worm (see the header).
#include "enemies/enemy_sau.h"

#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"

// Adds a landing phase to the chasing enemy: while isFalling is set, ChaseTick is held back.
GAME_DEFINE_BEHAVIOUR(EnemySau)

void EnemySau::DescribeFields(eng::FieldList<EnemySau>& f) {
  f.add("animatorSpr", &EnemySau::animatorSpr).add("isFalling", &EnemySau::isFalling);
}

void EnemySau::OnCreate() {
  if (animatorSpr) animator = animatorSpr;
  ChasingEnemy::OnCreate();
}

void EnemySau::Walk() {
  PlayAnim("Move");
  ChasingEnemy::Walk();
}

void EnemySau::Tick(LevelSession& game, float dt) {
  ChasingEnemy::Tick(game, dt);
  if (isFalling && character() && character()->isGrounded()) {
    isFalling = false;
    Walk();
    // Must follow Walk, so that no speed set there survives and the worm stands still where it
    // landed.
    currentVelocity = {};
  }
  if (!isFalling) ChaseTick(game);
}
