/*
 * Flies a cannonball level until it touches a platform other than the cannon's base, then lets it
 * drop. Fire sets the direction, OnOtherContact reverses the ball and sets destroy, and Fly turns
 * that flag into gravity before the shared projectile movement runs.
 */
#include "enemies/cannon_bullet.h"

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(CannonBullet)

void CannonBullet::DescribeFields(eng::FieldList<CannonBullet>&) {}

void CannonBullet::Fire(int direct) {
  SoundManager::PlaySound(ESound::CANNON_FIRE);
  // Flips the current sign, so the speed must be positive beforehand: 10 becomes -10.
  if (direct == -1) velocity.x = -velocity.x;
  firing = true;
  destroy = false;
  FaceThrow(direct);
}

void CannonBullet::Fly(LevelSession& game, float dt) {
  gravityRatio = destroy ? 1.f : 0.f;
  EnemyProjectile::Fly(game, dt);
}

void CannonBullet::OnOtherContact(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  const bool platform = o.layer() == Constant::Layer::PLATFORM || o.layer() == Constant::Layer::ONEWAY_PLATFORM;
  if (!platform || o.tag() == kOwnBaseTag) return;
  // A speed of 10 becomes about -3.33, and the fall starts with no vertical speed.
  velocity = {-velocity.x * kReboundRatio, 0, 0};
  destroy = true;
}
