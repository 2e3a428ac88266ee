/*
 * Throws a shot in an arc under the session's gravity and removes it at its first contact. Fire
 * sets the launch velocity, Update bends it and moves the shot, and a contact is noticed in two
 * ways: by the character controller's collision state after a move, or by the trigger callback.
 * Without a controller the shot moves by position alone and only the trigger callback reports
 * contacts.
 */
#include "level/bullets/rainbow_bullet.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "level/bullet_target.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(RainbowBullet)

void RainbowBullet::DescribeFields(eng::FieldList<RainbowBullet>& f) {
  f.add("velocityX", &RainbowBullet::velocityX).add("velocityY", &RainbowBullet::velocityY);
  f.add("minVelocityY", &RainbowBullet::minVelocityY);
}

void RainbowBullet::OnCreate() { controller_ = gameObject().GetBehaviour<eng::CharacterController>(); }

void RainbowBullet::Fire(int direct, int index, int id) {
  Bullet::Fire(direct, index, id);
  const float i = static_cast<float>(index);
  // With the default speeds, bullet 2 of a burst fired left gets x = (15 + 4 * 2) * -1 = -23 and y
  // = 15 + 2 * 2 = 19.
  velocity = {(velocityX + kBurstSpeedUpX * i) * static_cast<float>(direct), velocityY + kBurstSpeedUpY * i, 0};
}

void RainbowBullet::Destroy() {
  if (RunningSession()) DestroyBullet();
}

void RainbowBullet::Update() {
  LevelSession* game = RunningSession();
  if (!game) return;
  CheckNotMove();
  if (!gameObject().activeSelf()) return;
  const float dt = engine().clock().deltaTime();
  // The lower bound caps the fall: at the default -8, a computed -9 becomes -8.
  velocity.y = std::max(velocity.y + game->Gravity() * dt, minVelocityY);
  if (controller_) {
    controller_->Move(velocity * dt);
    // Its trigger box stops a skin short of what the controller stands it
    // against, so touching the ground or a wall counts as the contact.
    if (controller_->collisionState.HasCollision()) {
      DestroyBullet();
      return;
    }
  } else {
    gameObject().SetPosition(gameObject().position() + velocity * dt);
  }
  if (BelowScreen()) DestroyBullet();
}

void RainbowBullet::OnTriggerEnter(eng::Collider& other) {
  if (!RunningSession()) return;
  // Targets are tested before tags and layers, so an enemy is struck even if its object is also on
  // a platform layer.
  if (BulletTarget* target = LiveTargetOf(other)) {
    target->EnemyHitBullet(FlightDirect(velocity.x));
    DestroyBullet();
    return;
  }
  const eng::GameObject& o = other.gameObject();
  if (o.tag() == "Brick" || o.layer() == Constant::Layer::PLATFORM || o.layer() == Constant::Layer::ONEWAY_PLATFORM)
    DestroyBullet();
}
