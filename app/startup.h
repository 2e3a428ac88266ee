// The one-time start-up of the game's services, in the order they depend on
// each other. A failing service is logged and the next one still starts.
#pragma once

namespace eng { class Engine; }

namespace app {

void StartServices(eng::Engine& engine);

}  // namespace app
