/*
 * Holds what the bullet kinds share: release, screen and distance limits, the stall check and the
 * choice of targets. Subclasses call these from their own Update and trigger handlers, and move
 * themselves. Most of the helpers cope with a missing session, hero or camera by giving an answer
 * that lets the bullet fly on.
 */
#include "level/bullets/bullet.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/handler_list.h"
#include "level/bullet_target.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/pooling_manager.h"

GAME_DEFINE_BEHAVIOUR(Bullet)

void Bullet::DescribeFields(eng::FieldList<Bullet>& f) {
  f.add("bulletId", &Bullet::bulletId).add("particleBullet", &Bullet::particleBullet);
  f.add("particleExplosive", &Bullet::particleExplosive).add("sprite", &Bullet::sprite).add("numFire", &Bullet::numFire);
}

// Only stores the id; the subclasses use the direction.
void Bullet::Fire(int /*direct*/, int /*index*/, int id) { bulletId = id; }

// A bullet with a pool index goes back to the pool. One without an index, or with no pool around,
// is destroyed.
void Bullet::DestroyBullet() {
  PoolingManager* pool = PoolingManager::current.get();
  if (pooledIndex_ >= 0 && pool) {
    pool->RemoveBullet(&gameObject(), pooledIndex_);
    return;
  }
  gameObject().scene()->Destroy(&gameObject());
}

eng::Vec3 Bullet::GetScreenPos() const {
  const eng::Vec3 p = gameObject().position();
  const eng::Camera* cam = engine().render().mainCamera();
  // The height of 1 keeps BelowScreen false while there is no camera.
  if (!cam) return {0, 1, p.z};
  const eng::CameraView view = cam->view();
  const eng::Vec2 s = view.WorldToScreen(p.xy());
  // Turns the y axis over so that 0 is the bottom edge: on a screen 720 high, a point at 730 from
  // the top gives -10, which is below the screen.
  return {s.x, view.screenHeight - s.y, p.z};
}

LevelSession* Bullet::RunningSession() {
  LevelSession* game = LevelSession::current;
  return game && game->LevelRunning() ? game : nullptr;
}

// Meant to be called once a frame. The first call of a window stores x and the call numbered
// kStallFrames compares with it, then a new window begins. Only x counts, so a bullet bouncing on
// the spot is stalled too.
void Bullet::CheckNotMove() {
  const float x = gameObject().position().x;
  if (countCheckNotMove == 0) xCheckNotMove = x;
  if (++countCheckNotMove < kStallFrames) return;
  countCheckNotMove = 0;
  if (std::fabs(x - xCheckNotMove) < kStallDistance) BulletNotMove();
}

bool Bullet::BelowScreen() const { return GetScreenPos().y < 0; }

bool Bullet::FarFromHero() const {
  LevelSession* game = LevelSession::current;
  LevelHero* hero = game ? game->Hero() : nullptr;
  // With no hero to measure from, no bullet counts as far away.
  if (!hero) return false;
  return (hero->Position() - gameObject().position()).Length() > kMaxDistanceFromHero;
}

// The tag is tested first, so a BulletTarget on an object with another tag is ignored, and so is
// one that is already dead.
BulletTarget* Bullet::LiveTargetOf(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.tag() != "Enemy" && o.tag() != "Boss") return nullptr;
  BulletTarget* t = FindBulletTarget(o);
  return t && !t->BulletTargetDead() ? t : nullptr;
}

void Bullet::ShowObject(const eng::ObjectRef& ref, bool show) {
  if (eng::GameObject* o = ref.get()) o->SetActive(show);
}
