#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace eng {

// Behaviour types of the audio module, for templates.
void RegisterAudioTypes(TypeRegistry& registry) { registry.Register<AudioSource>(); }

}  // namespace eng
