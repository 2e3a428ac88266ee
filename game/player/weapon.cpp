/*
 * Turns a fire request into one or more bullets at the weapon's position. The stored kind is first
 * resolved to a usable id, then the opening bullet is drawn from the pool or, failing that,
 * instantiated from its template. Any further bullets come from a timed routine that bypasses the
 * pool and instantiates each one.
 */
#include "game/player/weapon.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/handler_list.h"
#include "level/bullets/bullet.h"
#include "level/pooling_manager.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(Weapon)

void Weapon::DescribeFields(eng::FieldList<Weapon>& f) {
  f.add("bulletPrefabs", &Weapon::bulletPrefabs).add("bulletIdEquipped", &Weapon::bulletIdEquipped);
}

void Weapon::OnEnable() {
  bulletIdEquipped = UsableBulletId(static_cast<int>(GameManager::GetBulletEquipped()));
}

int Weapon::UsableBulletId(int stored) {
  const int fallback = static_cast<int>(Constant::BulletId::BOMB);
  const bool known = stored >= 0 && stored < static_cast<int>(bulletPrefabs.size()) &&
                     !bulletPrefabs[static_cast<size_t>(stored)].empty();
  // The bomb id passes even without a template, so callers must still range-check the result
  // before indexing bulletPrefabs.
  if (known || stored == fallback) return stored;
  if (!loggedFallback_) {
    loggedFallback_ = true;
    eng::LogError("Weapon: no bullet of type " + std::to_string(stored) + "; firing the bomb instead");
  }
  return fallback;
}

Bullet* Weapon::TakeBullet(int id, eng::GameObject* parent) {
  eng::GameObject* o = nullptr;
  bool pooled = false;
  if (PoolingManager* pool = PoolingManager::current.get()) {
    o = pool->GetBullet(id);
    pooled = o != nullptr;
  }
  // Reached when there is no pool or it yields nothing; only this path uses parent, so a pooled
  // bullet ignores it.
  if (!o && id >= 0 && id < static_cast<int>(bulletPrefabs.size())) {
    try {
      o = gameObject().scene()->Instantiate(bulletPrefabs[static_cast<size_t>(id)], parent);
    } catch (const eng::DataError& e) {
      eng::LogError(std::string("Weapon: no bullet to fire: ") + e.what());
      return nullptr;
    }
  }
  if (!o) return nullptr;
  Bullet* b = o->GetBehaviour<Bullet>();
  if (!b) {
    eng::LogError("Weapon: the bullet template of type " + std::to_string(id) + " has no Bullet");
    gameObject().scene()->Destroy(o);
    return nullptr;
  }
  // Records the pool kind, or -1 for an instantiated bullet.
  b->SetPooled(pooled ? id : -1);
  b->Reset();
  o->SetPosition(gameObject().position());
  return b;
}

void Weapon::Fire(int direct, eng::GameObject* parent) {
  const int id = UsableBulletId(bulletIdEquipped);
  Bullet* first = TakeBullet(id, parent);
  if (!first) return;
  first->Fire(direct, 0, id);
  // With numFire 3, count is 2: the routine fires indexes 1 and 2, about 0.1 s and 0.2 s after the
  // first.
  if (first->numFire > 1) StartRoutine(Burst(direct, first->numFire - 1, eng::Handle<eng::GameObject>(parent)));
}

eng::Routine Weapon::Burst(int direct, int count, eng::Handle<eng::GameObject> parent) {
  // Resolved once, so changing the equipped kind mid-burst does not alter the remaining bullets.
  const int id = UsableBulletId(bulletIdEquipped);
  for (int i = 1; i <= count; ++i) {
    co_await eng::WaitSeconds(kBurstSpacingSeconds);
    if (id < 0 || id >= static_cast<int>(bulletPrefabs.size())) co_return;
    eng::GameObject* o = nullptr;
    try {
      o = gameObject().scene()->Instantiate(bulletPrefabs[static_cast<size_t>(id)], parent.get());
    } catch (const eng::DataError& e) {
      eng::LogError(std::string("Weapon: no bullet to fire: ") + e.what());
      co_return;
    }
    // Read anew after each wait, so later bullets start where the weapon is by then.
    o->SetPosition(gameObject().position());
    // The later bullets of a burst fly with the default id, as the first
    // one carries the kind.
    if (Bullet* b = o->GetBehaviour<Bullet>()) b->Fire(direct, i, 0);
  }
}
