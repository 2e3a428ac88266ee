// LevelEnemy: an enemy as the level's bricks and star markers meet it. A
// bumped brick hands it the bump (the enemy decides to die or turn), and a
// star marker gives it the level star it then carries until it dies. The
// enemy base implements this, so the level never depends on the enemies.
#pragma once

class BaseBrick;

class LevelEnemy {
 public:
  virtual ~LevelEnemy() = default;
  /// The brick under it was bumped from below.
  virtual void CollisionBrick(BaseBrick& brick) = 0;
  /// It now carries the level star `starId` (released when it dies).
  virtual void CarryStar(int starId) = 0;
};
