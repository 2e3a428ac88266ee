// The game's services in the order they depend on each other, installed as
// the one-time start-up that the first scene controller runs (MyBaseScene).
// A failing service is logged and the next one still starts.
#pragma once

#include <string>
#include <vector>

#include "foundation/my_base_scene.h"

namespace eng { class Engine; }

namespace app {

/// The services of the start-up, in order. `serverUrl`, when not empty,
/// replaces the configured realtime server for this run (--server).
std::vector<MyBaseScene::Service> StartupServices(eng::Engine& engine, const std::string& serverUrl = {});
/// Brings the meta game's buttons of the home scene and the level select to
/// life (a step of the start-up).
void InstallHomeDoors();
/// Installs them for the first scene controller of `engine` to start.
void InstallStartup(eng::Engine& engine, const std::string& serverUrl = {});

}  // namespace app
