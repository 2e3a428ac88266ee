// BaseSprite: a behaviour with its box collider at hand. The hint of a
// hidden brick is one: the hero's head counts on it only when the hero's
// centre lies inside the hint's width.
#pragma once

#include "foundation/base_behaviour.h"

namespace eng {
class BoxCollider;
}
class LevelHero;

class BaseSprite : public BaseBehaviour {
  GAME_BEHAVIOUR(BaseSprite, BaseBehaviour)
 public:
  enum class CollisionDirect { NON = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4 };

  /// The object's box collider, found on first use (null without one).
  eng::BoxCollider* GetCollider2D();
  /// The centre x of the hero's collider lies strictly between this
  /// collider's left and right edges.
  virtual bool CollisionAblePlayer(const LevelHero& hero);

 private:
  eng::BoxCollider* cold2D_ = nullptr;  // on this object, so it lives as long as we do
};
