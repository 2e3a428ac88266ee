// Registration of the sound module's behaviour types (GameSoundPrefab,
// SoundManager) so templates can name them.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterAudioGameTypes(eng::TypeRegistry& registry);
