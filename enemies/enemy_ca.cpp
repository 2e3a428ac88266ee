// EnemyCa: the swimming fish (see the header).
#include "enemies/enemy_ca.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyCa)

void EnemyCa::DescribeFields(eng::FieldList<EnemyCa>& f) {
  f.add("bubbleBox", &EnemyCa::bubbleBox).add("hasGravity", &EnemyCa::hasGravity).add("move", &EnemyCa::move);
}

void EnemyCa::Start() {
  settlesWhileReady = hasGravity;
  if (bubbleBox) bubbleBox->SetActive(false);
  Enemy::Start();
}

void EnemyCa::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
}

void EnemyCa::Tick(LevelSession& game, float dt) {
  if (game.LevelRunning() && running && !move) {
    move = true;
    if (bubbleBox) bubbleBox->SetActive(true);
  }
  if (runEffectDie) StopAllRoutines();
  Enemy::Tick(game, dt);
}

void EnemyCa::Move(float dt) {
  // A swimmer without gravity keeps the depth its walk gave it.
  if (hasGravity) Enemy::Move(dt);
  else if (character()) character()->Move(currentVelocity * dt);
  // A pool's walls carry no turn markers under water: it turns at the wall.
  if (const eng::CharacterController* cc = character()) {
    const auto& hit = cc->collisionState;
    if ((direct == 1 && hit.right) || (direct == -1 && hit.left)) ChangeDirect(nullptr);
  }
}
