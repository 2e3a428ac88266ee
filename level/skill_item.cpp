/*
 * Finds the power-up on an object by its interface, without knowing the concrete behaviour type.
 */
#include "level/skill_item.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

SkillItem* SkillItem::Of(eng::GameObject& object) {
  // SkillItem is not itself a behaviour, so only a dynamic_cast can cross over to it; the first
  // match wins.
  for (const auto& b : object.behaviours())
    if (auto* item = dynamic_cast<SkillItem*>(b.get())) return item;
  return nullptr;
}
