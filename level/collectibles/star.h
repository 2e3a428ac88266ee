// Star: one of a level's three stars. A free star floats where its marker
// put it; a star freed from a brick or an enemy hops out and bounces to
// rest. It notices the hero itself: the first touch once it can be taken
// counts its id for the attempt (an id counts once, however many stars
// carry it), plays its sparkle and sound, and shows its points.
#pragma once

#include "level/collectibles/pickup.h"
#include "level/ground_mover.h"

class Star : public Pickup {
  GAME_BEHAVIOUR(Star, Pickup)
 public:
  /// The star's id: trunc(y) + trunc(x) * 1000 of its place, unless its
  /// marker or the session gives it one.
  int id = 0;
  /// Speed of its hop out of a brick or an enemy, units/s.
  float jumpVelocity = 8;
  eng::Vec2 velocity{};  ///< units/s
  float lastJumpVelocity = 0;
  /// Floats still (a placed star) rather than falling and bouncing.
  bool isFree = true;

  /// Share of the session's gravity a hopping star falls with.
  static constexpr float kGravityShare = 0.2f;
  /// Each bounce keeps this share of the last one's speed; below kRestSpeed it rests.
  static constexpr float kBounceShare = 0.5f;
  static constexpr float kRestSpeed = 1;
  static constexpr float kLostY = -200;

  Star() { score = 100; }
  static void DescribeFields(eng::FieldList<Star>& f);

  /// Hops out (of a brick or an enemy).
  void Jump();
  /// The hero touched it: counted, once.
  void CollectedStar();
  void FlyByMagnet();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  void Touched(eng::Collider& other);
  GroundMover mover_;
};
