// Behaviour types of the sound module, for templates.
#include "audio/game_sound_prefab.h"
#include "audio/sound_manager.h"
#include "engine/core/type_registry.h"

void RegisterAudioGameTypes(eng::TypeRegistry& registry) {
  registry.Register<GameSoundPrefab>();
  registry.Register<SoundManager>();
}
