// Coin: the coin the hero runs through. Placed coins hang still and spin; a
// coin freed from a brick flies up, bounces to rest and can be taken after
// half a second; a magnet pulls coins to the hero. Underwater a coin sits in
// a blinking bubble that bursts when it is taken. A troll coin leaps away
// the first time the hero comes near, then lands and waits. Coins come from
// the coin pool and go back to it 2 s after they are taken.
#pragma once

#include "engine/core/object_ref.h"
#include "level/collectibles/pickup.h"
#include "level/ground_mover.h"
#include "level/hop_motion.h"

class Coin : public Pickup {
  GAME_BEHAVIOUR(Coin, Pickup)
 public:
  /// The spinning picture child.
  eng::ObjectRef body;
  /// Leaps away from the hero once.
  bool isTroll = false;
  /// Falls and bounces (a coin freed from a brick).
  bool hasGravity = false;
  float friction = 0.05f;
  /// The sea bubble around it, its blinking animator and its burst.
  eng::ObjectRef bubble, animator, fxBubbleExplosive;
  bool inSea = false;
  /// The flight of a falling coin.
  HopMotion motion;

  /// A freed coin's throw: up at 20 units/s (0.6 of it in water), sideways
  /// a random whole speed in [-2, 2).
  static constexpr float kFlyUpSpeed = 20;
  static constexpr float kFlyUpSeaShare = 0.6f;
  /// A troll coin leaps when the hero is this near, units, at this speed.
  static constexpr float kTrollReach = 1.5f;
  static constexpr float kTrollLeap = 12;
  /// Below this height a coin is gone for good.
  static constexpr float kLostY = -200;

  static void DescribeFields(eng::FieldList<Coin>& f);

  /// Pool reuse: at rest, idle look, collectable, no gravity.
  void Reset();
  void SetInSea(bool sea);
  /// The hero took it: burst, points, back to the pool in 2 s. Once.
  void Collect();
  /// Thrown out of a brick: collectable after half a second.
  void FlyUp();
  /// A magnet's field reached it.
  void FlyByMagnet();

  void Update() override;

 protected:
  void OnCreate() override;
  void Remove() override;

 private:
  void Fall(float dt);
  GroundMover mover_;
  eng::Vec3 normalScale_{1, 1, 1};
  bool trollDone_ = false;
};
