// BombBullet: a ball that bounces along the ground, explodes on the first
// enemy it meets, against a wall while in the air, or when it gets stuck.
#pragma once

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "level/bullets/bullet.h"

namespace eng {
class BoxCollider;
class CharacterController;
}  // namespace eng

class BombBullet : public Bullet {
  GAME_BEHAVIOUR(BombBullet, Bullet)
 public:
  /// The collider of a fired bomb (units).
  static constexpr float kSize = 0.6f;
  /// Seconds the explosion shows before the bomb goes back to its pool.
  static constexpr float kExplodeSeconds = 1;

  float velocityX = 15;
  float maxVelocityY = 6;   ///< the rebound off the ground
  float minVelocityY = -6;
  float friction = 0.2f;
  float rotateSpeed = 1;
  bool running = false;
  bool willDestroy = false;  ///< touched a wall: explodes next frame unless it stands
  eng::Vec3 velocity{};

  static void DescribeFields(eng::FieldList<BombBullet>& f);

  void Fire(int direct, int index, int id) override;
  void BulletNotMove() override { Explode(); }
  /// Bounces up at once (level data may call it).
  void Elastic();
  /// Goes away at once while the level runs (level data may call it).
  void Destroy();
  void Explode();

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  eng::Routine ExplodeRoutine();
  eng::BoxCollider* box_ = nullptr;
  eng::CharacterController* controller_ = nullptr;
};
