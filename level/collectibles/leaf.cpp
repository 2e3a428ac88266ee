// Leaf (see the header).
#include "level/collectibles/leaf.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/pooling_manager.h"

// Carries a heart from its release to its removal. FlyUp throws it, Update then steps the motion
// or pulls it to the hero, and Collect sets the flag that halts Update while the burst plays.
// Removal, whether after the burst or after a fall out of the level, goes through Remove.
GAME_DEFINE_BEHAVIOUR(Leaf)

void Leaf::DescribeFields(eng::FieldList<Leaf>& f) {
  f.add("hasGravity", &Leaf::hasGravity).add("friction", &Leaf::friction);
}

void Leaf::OnCreate() { mover_.halfSize = {0.3f, 0.3f}; }

void Leaf::OnEnable() {
  moveToPlayer = isCollected = false;
  ShowIdle();
  RestartCollectDelay();
}

void Leaf::Collect() {
  if (!CanCollect()) return;
  isCollected = true;
  PlayCollectEffect();
  if (LevelSession::current) LevelSession::current->UpdateScore(score);
  RemoveLater();
}

void Leaf::FlyUp() {
  motion.friction = friction;
  motion.Throw({static_cast<float>(AppUtils::RandomInt(-2, 2)), kFlyUpSpeed});
  RestartCollectDelay();
}

void Leaf::FlyByMagnet() {
  // The magnet overrides the wait started by FlyUp or OnEnable.
  collectAble = true;
  moveToPlayer = true;
}

void Leaf::Remove() {
  // OnEnable does not reset this flag, so it is cleared before the heart goes back.
  hasGravity = false;
  if (PoolingManager* manager = PoolingManager::current.get()) manager->RemoveHeart(&gameObject());
  else Pickup::Remove();
}

void Leaf::Update() {
  LevelSession* game = LevelSession::current;
  LevelHero* hero = game ? game->Hero() : nullptr;
  if (!hero || !game->LevelRunning() || isCollected) return;
  const float dt = engine().clock().deltaTime();
  if (hasGravity) {
    motion.Step(dt, mover_.grounded, hero->InSea());
    // The pull takes over only once the heart is falling, so its upward hop finishes first.
    if (moveToPlayer && motion.velocity.y < 0) PullTowardHero(dt, kSnapDistance);
    else mover_.Move(gameObject(), motion.velocity * dt);
    if (gameObject().position().y < kLostY) Remove();
  } else if (moveToPlayer) {
    PullTowardHero(dt, kSnapDistance);
  }
}
