// Stand-in for the bullet of the hero's weapon, which the bullet pool hands
// out and resets on reuse. Its flight and hits come with the weapons, which
// replace it.
#pragma once

#include "foundation/base_behaviour.h"

/// A bullet of the player's weapon.
class Bullet : public BaseBehaviour {
  GAME_BEHAVIOUR(Bullet, BaseBehaviour)
 public:
  void Reset() {}
};
