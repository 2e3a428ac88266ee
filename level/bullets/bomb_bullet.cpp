/*
 * Moves a bouncing bomb and ends its flight. Update applies gravity and the rebound, moves the
 * character controller and notes walls. Enemies, walls and stalling all lead to Explode, which
 * clears running, shows the blast and leaves the release to ExplodeRoutine; falling below the
 * screen skips the blast. Fire sets everything up again, since a bomb can come back from the pool.
 */
#include "level/bullets/bomb_bullet.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/handler_list.h"
#include "level/bullet_target.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(BombBullet)

void BombBullet::DescribeFields(eng::FieldList<BombBullet>& f) {
  f.add("velocityX", &BombBullet::velocityX).add("maxVelocityY", &BombBullet::maxVelocityY);
  f.add("minVelocityY", &BombBullet::minVelocityY).add("friction", &BombBullet::friction);
  f.add("rotateSpeed", &BombBullet::rotateSpeed).add("running", &BombBullet::running);
  f.add("willDestroy", &BombBullet::willDestroy);
}

void BombBullet::OnCreate() {
  box_ = gameObject().GetBehaviour<eng::BoxCollider>();
  controller_ = gameObject().GetBehaviour<eng::CharacterController>();
}

void BombBullet::Fire(int direct, int index, int id) {
  Bullet::Fire(direct, index, id);
  // A wait left over from an earlier explosion would otherwise release the bomb in the middle of
  // its new flight.
  StopAllRoutines();
  velocity = {direct >= 0 ? velocityX : -velocityX, 0, 0};
  running = true;
  willDestroy = false;
  ShowObject(particleBullet, true);
  ShowObject(particleExplosive, false);
  ShowObject(sprite, true);
  if (box_) box_->SetSize({kSize, kSize});
}

void BombBullet::Elastic() {
  if (RunningSession()) velocity.y = maxVelocityY;
}

void BombBullet::Destroy() {
  if (RunningSession()) DestroyBullet();
}

void BombBullet::Update() {
  LevelSession* game = RunningSession();
  if (!game || !game->Hero() || !running || !controller_) return;
  // Decided one frame after the touch. In the air the bomb explodes; on the ground the touch is
  // forgotten and it rolls on. Either way it does not move this frame.
  if (willDestroy) {
    willDestroy = false;
    if (!controller_->isGrounded()) Explode();
    return;
  }
  const float dt = engine().clock().deltaTime();
  // The rebound replaces the falling speed instead of reversing it, so every bounce starts from
  // the same speed however far the bomb fell.
  if (controller_->isGrounded()) velocity.y = maxVelocityY;
  velocity.y = std::clamp(velocity.y + game->Gravity() * dt, minVelocityY, maxVelocityY);
  controller_->Move(velocity * dt);
  if (controller_->collisionState.left || controller_->collisionState.right) willDestroy = true;
  // The spin of the ball shows its roll.
  if (eng::GameObject* pic = sprite.get())
    pic->SetLocalRotation(pic->localRotation() - rotateSpeed * velocity.x * dt * 60);
  CheckNotMove();
  // CheckNotMove may just have exploded the bomb. Without the running check it could be released
  // here and again by ExplodeRoutine.
  if (running && BelowScreen()) DestroyBullet();
}

void BombBullet::OnTriggerEnter(eng::Collider& other) {
  // An exploded bomb stays in the scene while the blast shows, and must not hit anything more.
  if (!RunningSession() || !running) return;
  BulletTarget* target = LiveTargetOf(other);
  if (!target) return;
  target->EnemyHitBullet(FlightDirect(velocity.x));
  Explode();
}

void BombBullet::Explode() {
  // Keeps a second cause, such as an enemy met beside a wall, from starting another routine and a
  // second release.
  if (!running) return;
  running = false;
  ShowObject(particleBullet, false);
  ShowObject(sprite, false);
  ShowObject(particleExplosive, true);
  if (eng::GameObject* fx = particleExplosive.get())
    if (auto* ps = fx->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  StartRoutine(ExplodeRoutine());
}

eng::Routine BombBullet::ExplodeRoutine() {
  co_await eng::WaitSeconds(kExplodeSeconds);
  DestroyBullet();
}
