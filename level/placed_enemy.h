// PlacedEnemy: what the map generator hands an enemy it has just placed, so
// that the level library need not know the enemy kinds. The enemy base
// implements it; a kind that patrols a path or flies overrides it.
#pragma once

#include <vector>

#include "engine/core/math.h"

class PlacedEnemy {
 public:
  virtual ~PlacedEnemy() = default;
  /// Makes it a flying kind, before its first frame (the flying shell enemy).
  virtual void Fly() {}
  /// Its patrol path in world positions; it moves to the first point.
  virtual void Init(std::vector<eng::Vec3> /*path*/) {}
};
