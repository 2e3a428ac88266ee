// LevelHero: the hero as the level's objects meet it. Hazards, water and the
// flag read where it is and whether it has power, and hurt it or let it swim;
// enemies also ask whether it comes down on them and throw it off when stomped;
// the hero behaviour implements this, so the level code never depends on it.
// Bricks and pickups read its collider and its form, and hand it the coins
// of a coin block. The session hands it out as Hero(); hazard::HeroOf finds
// it behind a collider.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"

class LevelHero {
 public:
  virtual ~LevelHero() = default;
  /// World position of the hero's object, units.
  virtual eng::Vec3 Position() const = 0;
  /// A move key has been pressed since the attempt (re)started.
  virtual bool StartedPlaying() const = 0;
  /// Star power: touching a thorn or a trap does not hurt.
  virtual bool HasStarPower() const = 0;
  /// Hurt as by an enemy: the hero's own protections (the short window after
  /// a hit, the big form) decide what follows.
  virtual void HitByEnemy() = 0;
  /// Coming down on what it touches: falling, or landed from a fall less
  /// than 30 ms ago. An enemy touched so is stomped, otherwise it hurts.
  virtual bool isCollisionBottom() const = 0;
  /// Jumps off an enemy it stomped.
  virtual void PlayerJumpAfterCollisionEnemy() = 0;
  /// The hero entered, or left, water it swims in.
  virtual void PlayerInSea() = 0;
  virtual void PlayerOutSea() = 0;

  // --- what bricks and pickups ask -------------------------------------------
  /// World bounds of the hero's collider: a brick tests the hero's centre
  /// against its own edges.
  virtual eng::Aabb ColliderBounds() const = 0;
  /// The big form: it breaks bricks, and an item block gives it bullets
  /// instead of growth.
  virtual bool IsBig() const = 0;
  /// Swimming: what flies out of a brick rises and falls slower.
  virtual bool InSea() const = 0;
  /// The hero takes `n` coins (a coin block's coin): the sound, the wallet
  /// and the attempt's count.
  virtual void EatCoin(int n) = 0;
};
