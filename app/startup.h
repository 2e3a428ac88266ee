// The one-time start-up of the game's services, in the order they depend on
// each other. A failing service is logged and the next one still starts.
#pragma once

#include <string>

namespace eng { class Engine; }

namespace app {

/// `serverUrl`, when not empty, replaces the configured realtime server for
/// this run (the command line's --server).
void StartServices(eng::Engine& engine, const std::string& serverUrl = {});

}  // namespace app
