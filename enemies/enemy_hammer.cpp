/*
 * Runs the crusher's endless loop of waiting up, dropping, waiting down and rising. Four flags
 * hold the stage and Tick expects just one of them to be set, so each change clears one and sets
 * the next. Both waits share one timer, which is put back to zero as each ends. FirstFrame records
 * the home position that the rise aims for.
 */
#include "enemies/enemy_hammer.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyHammer)

void EnemyHammer::DescribeFields(eng::FieldList<EnemyHammer>& f) {
  f.add("timeWaitingForFall", &EnemyHammer::timeWaitingForFall).add("timeWaitingForUp", &EnemyHammer::timeWaitingForUp);
  f.add("startPos", &EnemyHammer::startPos).add("isUp", &EnemyHammer::isUp).add("isDown", &EnemyHammer::isDown);
  f.add("isMoveDown", &EnemyHammer::isMoveDown).add("isMoveUp", &EnemyHammer::isMoveUp).add("time", &EnemyHammer::time);
}

void EnemyHammer::FirstFrame() {
  Enemy::FirstFrame();
  // Placed copies are moved after creation: where the first frame finds it is its start.
  startPos = gameObject().position();
}

void EnemyHammer::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning() || inert()) return;
  eng::CharacterController* body = character();
  if (isUp) {
    time += dt;
    if (time >= timeWaitingForFall) {
      time = 0;
      isUp = false;
      isMoveDown = true;
      currentVelocity.y = -walkVelocity.y;
    }
  } else if (isMoveDown) {
    // Gravity adds to the speed on each frame of the drop, which began at walking pace.
    currentVelocity.y += game.Gravity() * dt;
    if (body) body->Move(currentVelocity * dt);
    // With no controller there is no ground to meet, so the drop counts as landed at once.
    if (!body || body->isGrounded()) {
      isDown = true;
      isMoveDown = false;
    }
  } else if (isDown) {
    time += dt;
    if (time >= timeWaitingForUp) {
      time = 0;
      isDown = false;
      isMoveUp = true;
      // Replaces the speed left over from the fall. The rise adds no gravity, so it stays
      // constant: a walkVelocity.y of 2 rises at 6 units/s.
      currentVelocity.y = kRiseRatio * walkVelocity.y;
    }
  } else if (isMoveUp) {
    if (body) body->Move(currentVelocity * dt);
    else gameObject().Translate(currentVelocity * dt);
    // The window is 0.4 units tall, 0.2 to either side, and a frame's step has to be shorter than
    // that to be sure of meeting it. At 6 units/s and 60 frames a second a step is 0.1.
    if (std::fabs(gameObject().position().y - startPos.y) < kSnapDistance) {
      isUp = true;
      isMoveUp = false;
      // Takes out the last bit of error, so that repeated cycles do not creep away from the start.
      gameObject().SetPosition(startPos);
    }
  }
}
