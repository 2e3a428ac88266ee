/*
 * Hands five behaviour classes to the caller's registry, one template call per type, so a further
 * class needs both its include and a line here.
 */
#include "game/skills/register_types.h"

#include "engine/core/type_registry.h"
#include "game/skills/help_game.h"
#include "game/skills/magnet_collect.h"
#include "game/skills/skill.h"
#include "game/skills/swim_bubble.h"
#include "game/skills/use_skill_item.h"

void RegisterSkillTypes(eng::TypeRegistry& registry) {
  registry.Register<Skill>();
  registry.Register<UseSkillItem>();
  registry.Register<MagnetCollect>();
  registry.Register<SwimBubble>();
  registry.Register<HelpGame>();
}
