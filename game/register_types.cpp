// Behaviour types of the session and the hero.
#include "game/register_types.h"

#include "engine/core/type_registry.h"
#include "game/game_scene.h"
#include "game/hud/register_types.h"
#include "game/player/player.h"
#include "game/player/weapon.h"
#include "game/skills/register_types.h"

// Session and hero behaviours are registered directly, while HUD and skill behaviours are
// delegated to their own functions, all filling the same registry.
void RegisterGameSessionTypes(eng::TypeRegistry& registry) {
  registry.Register<GameScene>();
  registry.Register<Player>();
  registry.Register<Weapon>();
  RegisterHudTypes(registry);
  RegisterSkillTypes(registry);
}
