// Behaviour types of the HUD, and the star view's sound route.
#include "game/hud/register_types.h"

#include "engine/core/type_registry.h"
#include "game/game_audio.h"
#include "game/hud/game_hud.h"
#include "ui/widgets/view_3_star.h"

void RegisterHudTypes(eng::TypeRegistry& registry) {
  registry.Register<GameHud>();
  View3Star::playSound = [](const std::string& sound) { PlayGameSound(sound); };
}
