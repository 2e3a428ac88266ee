// RainbowBullet: an arcing shot that lands; later bullets of a burst fly
// faster and higher. It goes on the first enemy, brick or platform it meets.
#pragma once

#include "engine/core/math.h"
#include "level/bullets/bullet.h"

namespace eng {
class CharacterController;
}

class RainbowBullet : public Bullet {
  GAME_BEHAVIOUR(RainbowBullet, Bullet)
 public:
  /// Each later bullet of a burst adds this much speed along x and y.
  static constexpr float kBurstSpeedUpX = 4;
  static constexpr float kBurstSpeedUpY = 2;

  float velocityX = 15;
  float velocityY = 15;
  float minVelocityY = -8;
  eng::Vec3 velocity{};

  static void DescribeFields(eng::FieldList<RainbowBullet>& f);
  void Fire(int direct, int index, int id) override;
  /// Goes away at once while the level runs (level data may call it).
  void Destroy();
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  eng::CharacterController* controller_ = nullptr;
};
