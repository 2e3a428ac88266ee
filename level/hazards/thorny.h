// Thorny: a thorn block (also the hurting part of stones and snowballs). A
// hero without star power is hurt on touching it; an enemy dies.
#pragma once

#include "foundation/base_behaviour.h"

class Thorny : public BaseBehaviour {
  GAME_BEHAVIOUR(Thorny, BaseBehaviour)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
