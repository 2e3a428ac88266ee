// Runs the game from parsed options: builds the engine, registers the game's
// behaviour types, opens the first scene and drives the main loop. Returns
// the process exit status.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "audio/e_sound.h"

namespace eng { class TypeRegistry; }

namespace app {

int RunGame(const Options& options);
/// Every behaviour type the game's data may name.
void RegisterGameTypes(eng::TypeRegistry& registry);
/// Sends the game's sound and music requests (by name) to the SoundManager.
void RouteGameAudio();
/// The sound id of a name: an id's own name ("JUMP") or "MUSIC_" and its number.
std::optional<ESound> SoundFromName(const std::string& name);
/// The data folder: the given one, or data/ in the working folder or beside the binary.
std::string FindDataDir(const std::string& given, const char* argv0);

}  // namespace app
