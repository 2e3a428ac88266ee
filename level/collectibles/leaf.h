// Leaf: the heart pickup a broken brick frees. It flies up, bounces to rest
// and can be taken after half a second; a magnet pulls it to the hero. It
// comes from the game scene's pooling manager and goes back there 2 s after
// it is taken.
#pragma once

#include "level/collectibles/pickup.h"
#include "level/ground_mover.h"
#include "level/hop_motion.h"

class Leaf : public Pickup {
  GAME_BEHAVIOUR(Leaf, Pickup)
 public:
  bool hasGravity = false;
  float friction = 0.05f;
  HopMotion motion;

  static constexpr float kFlyUpSpeed = 20;  ///< units/s
  /// A pulled heart lands on the hero once this near, units.
  static constexpr float kSnapDistance = 2;
  static constexpr float kLostY = -200;

  static void DescribeFields(eng::FieldList<Leaf>& f);

  /// The hero took it: burst, points, gone in 2 s. Once.
  void Collect();
  void FlyUp();
  void FlyByMagnet();

  void OnEnable() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void Remove() override;

 private:
  GroundMover mover_;
};
