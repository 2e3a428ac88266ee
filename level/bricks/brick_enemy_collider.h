// BrickEnemyCollider: the child of a brick that keeps the enemies standing
// on it ("BrickEnemyCollider", a trigger over the brick's top), so that a
// bump throws them.
#pragma once

#include "engine/core/handle.h"
#include "foundation/base_behaviour.h"

class BaseBrick;

class BrickEnemyCollider : public BaseBehaviour {
  GAME_BEHAVIOUR(BrickEnemyCollider, BaseBehaviour)
 public:
  /// The brick it belongs to (its nearest parent with a BaseBrick).
  BaseBrick* baseBrick = nullptr;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void OnCreate() override;
};
