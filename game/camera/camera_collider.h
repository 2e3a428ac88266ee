// CameraCollider: a trigger on the game camera, as wide as the view, that
// starts enemies and bosses as they come into sight.
#pragma once

#include "foundation/base_behaviour.h"

class CameraCollider : public BaseBehaviour {
  GAME_BEHAVIOUR(CameraCollider, BaseBehaviour)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
