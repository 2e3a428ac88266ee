// BrickEnemyCollider (see the header).
#include "level/bricks/brick_enemy_collider.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/bricks/base_brick.h"

GAME_DEFINE_BEHAVIOUR(BrickEnemyCollider)

void BrickEnemyCollider::OnCreate() {
  // A brick outlives its own children, so the pointer stays good.
  baseBrick = gameObject().GetBehaviourInParent<BaseBrick>();
}

void BrickEnemyCollider::OnTriggerEnter(eng::Collider& other) {
  if (baseBrick && other.gameObject().CompareTag(Tag::ENEMY)) baseBrick->EnemyEnter(other.gameObject());
}

void BrickEnemyCollider::OnTriggerExit(eng::Collider& other) {
  if (baseBrick && other.gameObject().CompareTag(Tag::ENEMY)) baseBrick->EnemyExit(other.gameObject());
}
