// BulletTarget: what the hero's bullets hit. Every enemy is one, and so is
// anything else tagged "Enemy" or "Boss" that wants to be shot (the boss
// implements it with its own rules: blood, a short guard after each hit).
// Declared here so that the bullets, in the level library, reach the
// enemies above it without depending on them.
#pragma once

namespace eng {
class GameObject;
}

class BulletTarget {
 public:
  virtual ~BulletTarget() = default;
  /// Already dead: bullets pass through it.
  virtual bool BulletTargetDead() const = 0;
  /// Shot by a bullet flying right (+1) or left (-1).
  virtual void EnemyHitBullet(int directDie) = 0;
};

/// The first behaviour of `o` that is a BulletTarget, or nullptr.
BulletTarget* FindBulletTarget(const eng::GameObject& o);
