// What the hero expects of the objects it touches that live above the level
// library: skills implement this small interface (alongside
// their behaviour base) so the hero's trigger handler can dispatch on the
// other object's tag without knowing the object's type. Bricks and pickups
// are the level's own types and enemies their library's, which the hero
// calls directly.
#pragma once

#include "level/skill_type.h"

class Player;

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
