/*
 * Flies a dart level at constant speed until it hits a target, stalls or leaves the playfield.
 * Fire sets the start height and signed speed, Update moves the dart by them, and the trigger
 * callback reads the speed's sign to tell the target which way it was struck.
 */
#include "level/bullets/dart_bullet.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "level/bullet_target.h"

GAME_DEFINE_BEHAVIOUR(DartBullet)

void DartBullet::DescribeFields(eng::FieldList<DartBullet>& f) { f.add("velocityX", &DartBullet::velocityX); }

void DartBullet::Fire(int direct, int index, int id) {
  Bullet::Fire(direct, index, id);
  // With spacing 0.6 and start 0.4, darts 0, 1 and 2 start at -0.24, 0.36 and 0.96 units from the
  // firing height.
  gameObject().SetPosition(gameObject().position() + eng::Vec3{0, (static_cast<float>(index) - kFanStart) * kFanSpacing, 0});
  velocity = {velocityX * static_cast<float>(direct), 0, 0};
}

void DartBullet::Destroy() {
  if (RunningSession()) DestroyBullet();
}

void DartBullet::Update() {
  if (!RunningSession()) return;
  CheckNotMove();
  // The stall check may just have removed the dart, which must then neither move nor be removed
  // again.
  if (!gameObject().activeSelf()) return;
  velocity.y = 0;
  gameObject().SetPosition(gameObject().position() + velocity * engine().clock().deltaTime());
  if (BelowScreen() || FarFromHero()) DestroyBullet();
}

void DartBullet::OnTriggerEnter(eng::Collider& other) {
  if (!RunningSession()) return;
  BulletTarget* target = LiveTargetOf(other);
  if (!target) return;
  target->EnemyHitBullet(FlightDirect(velocity.x));
  DestroyBullet();
}
