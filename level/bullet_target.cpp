/*
 * Tests an object's behaviours in order with a dynamic cast; the first match wins.
 */
#include "level/bullet_target.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

BulletTarget* FindBulletTarget(const eng::GameObject& o) {
  for (const auto& b : o.behaviours())
    if (auto* t = dynamic_cast<BulletTarget*>(b.get())) return t;
  return nullptr;
}
