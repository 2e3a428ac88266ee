// BaseSprite (see the header).
#include "level/base_sprite.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"

// Looks up the object's box collider on first use and keeps it, so that the head test can compare
// the hero's centre x with its edges; without a box the test fails.
GAME_DEFINE_BEHAVIOUR(BaseSprite)

eng::BoxCollider* BaseSprite::GetCollider2D() {
  if (!cold2D_) cold2D_ = gameObject().GetBehaviour<eng::BoxCollider>();
  return cold2D_;
}

bool BaseSprite::CollisionAblePlayer(const LevelHero& hero) {
  eng::BoxCollider* box = GetCollider2D();
  if (!box) return false;
  const float cx = hero.ColliderBounds().center().x;
  const eng::Aabb& b = box->bounds();
  return cx > b.min.x && cx < b.max.x;
}
