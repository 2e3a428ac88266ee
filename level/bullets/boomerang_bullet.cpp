/*
 * Flies a boomerang by hand, without a controller: a constant pull against the throw slows it,
 * turns it and speeds it up homewards. isPush marks the outward half; once it is cleared, the
 * height follows the hero and a catch becomes possible. Hitting a target changes nothing in the
 * flight.
 */
#include "level/bullets/boomerang_bullet.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "level/bullet_target.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(BoomerangBullet)

void BoomerangBullet::DescribeFields(eng::FieldList<BoomerangBullet>& f) {
  f.add("velocityX", &BoomerangBullet::velocityX).add("gravityX", &BoomerangBullet::gravityX);
  f.add("isPush", &BoomerangBullet::isPush).add("direct", &BoomerangBullet::direct);
  f.add("spinDegreesPerSecond", &BoomerangBullet::spinDegreesPerSecond);
}

void BoomerangBullet::Fire(int fireDirect, int index, int id) {
  Bullet::Fire(fireDirect, index, id);
  isPush = true;
  direct = fireDirect >= 0 ? 1 : -1;
  velocity = {velocityX * static_cast<float>(direct), 0, 0};
}

void BoomerangBullet::Destroy() {
  if (RunningSession()) DestroyBullet();
}

void BoomerangBullet::Update() {
  LevelSession* game = RunningSession();
  if (!game) return;
  const float dt = engine().clock().deltaTime();
  LevelHero* hero = game->Hero();
  // Without a hero its own position stands in, which makes the offset zero and the flight level.
  const eng::Vec3 heroAt = hero ? hero->Position() : gameObject().position();
  // With the defaults the speed falls from 30 to 0 in 30 / 60 = 0.5 s, about 7.5 units out, and
  // then changes sign.
  velocity.x -= gravityX * static_cast<float>(direct) * dt;
  if (isPush && velocity.x * static_cast<float>(direct) < 0) isPush = false;
  if (isPush) {
    velocity.y = 0;
  } else {
    const eng::Vec3 offset = gameObject().position() - heroAt;
    // Keeps the path on the line to the hero. At an offset of (4, 2) with velocity.x -10,
    // velocity.y becomes -5, so both distances shrink in step. The threshold avoids dividing by
    // nearly zero when the hero is straight above or below.
    velocity.y = std::fabs(offset.x) > 1e-4f ? velocity.x * (offset.y / offset.x) : 0;
  }
  gameObject().SetPosition(gameObject().position() + velocity * dt);
  if (eng::GameObject* pic = sprite.get())
    pic->SetLocalRotation(pic->localRotation() + spinDegreesPerSecond * static_cast<float>(direct) * dt);
  const float toHero = (heroAt - gameObject().position()).Length();
  // The catch needs isPush to be off, or a boomerang thrown from within a unit of the hero would
  // be caught at once.
  if ((!isPush && hero && toHero < kCatchDistance) || BelowScreen() || FarFromHero()) DestroyBullet();
}

void BoomerangBullet::OnTriggerEnter(eng::Collider& other) {
  if (!RunningSession()) return;
  // Takes the direction from the current velocity, which points the other way on the flight home.
  if (BulletTarget* target = LiveTargetOf(other)) target->EnemyHitBullet(FlightDirect(velocity.x));
}
