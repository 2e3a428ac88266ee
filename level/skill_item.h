// SkillItem: a power-up item as the level's objects meet it. An item block
// (BrickSkill) copies its item template as a child at its own centre and
// calls Show; the item rises out of the block and waits to be eaten by the
// hero. A turn marker that a walking item touches calls ChangeDirect. The
// game's skill item implements this, so the level code never depends on it.
#pragma once

#include "level/skill_type.h"

namespace eng {
class GameObject;
}

class SkillItem {
 public:
  virtual ~SkillItem() = default;
  /// Shows the picture of `type` and rises 1 unit (local y) in 0.5 s; from
  /// then on it can be eaten, and a POISON item starts walking 1 s later.
  /// `playSound` plays ITEM_SHOW: a block asks for it with its first item
  /// only. A type outside SkillType is ignored with one logged line.
  virtual void Show(SkillType type, bool playSound) = 0;
  /// A turn marker touches the walking item: it turns unless it is already
  /// walking away from the marker (so a lasting contact turns it once).
  virtual void ChangeDirect(const eng::GameObject& marker) = 0;

  /// The item behaviour on `object`, or nullptr.
  static SkillItem* Of(eng::GameObject& object);
};
