// What the hero expects of the objects it touches. Bricks, collectibles,
// skills, chests and enemies implement these small interfaces (alongside
// their behaviour base) so the hero's trigger handler can dispatch on the
// other object's tag without knowing the object's type.
#pragma once

#include "level/skill_type.h"

class Player;

/// A brick ("Brick"), or the brick that owns a hidden-brick trigger ("HideBrick").
class PlayerBrickTarget {
 public:
  virtual ~PlayerBrickTarget() = default;
  /// Whether a head-butt from this player counts now.
  virtual bool IsCollisionAblePlayer(Player& player) = 0;
  virtual void PlayerHeadCollision(Player& player) = 0;
  virtual void PlayerFootCollision(Player& player) = 0;
  virtual void PlayerOutCollision(Player& player) = 0;
};

/// Coins, leaves, pine cones and magnets: collected once.
class PlayerCollectibleTarget {
 public:
  virtual ~PlayerCollectibleTarget() = default;
  virtual bool IsCollected() const = 0;
  /// Marks it collected and plays its pick-up (withEffect false skips its own effect).
  virtual void Collect(bool withEffect) = 0;
};

/// A skill item released from a brick.
class PlayerSkillTarget {
 public:
  virtual ~PlayerSkillTarget() = default;
  /// Whether it lets itself be collected now.
  virtual bool CollectSkill() = 0;
  virtual void SetEatable(bool eatable) = 0;
  virtual SkillType GetSkillType() const = 0;
  /// Points the pick-up adds.
  virtual int skillScore() const = 0;
};

/// A chest of coins.
class PlayerChestTarget {
 public:
  virtual ~PlayerChestTarget() = default;
  virtual bool IsEaten() const = 0;
  virtual int coinCount() const = 0;
  virtual void PlayerEat() = 0;
};

/// An enemy or the boss: decides stomp, kill or hit.
class PlayerEnemyTarget {
 public:
  virtual ~PlayerEnemyTarget() = default;
  virtual void PlayerCollision(Player& player) = 0;
};
