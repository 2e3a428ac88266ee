#include "app/startup.h"

#include <exception>
#include <functional>
#include <string>

#include "audio/sound_manager.h"
#include "content/app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/progress_hooks.h"

namespace app {
namespace {

void Step(const char* name, const std::function<void()>& start) {
  try {
    start();
  } catch (const std::exception& e) {
    eng::LogError(std::string("Start-up: ") + name + " failed: " + e.what());
  } catch (...) {
    eng::LogError(std::string("Start-up: ") + name + " failed");
  }
}

}  // namespace

void StartServices(eng::Engine& engine) {
  Step("hooks", [] { InstallProgressHooks(); });
  Step("application configuration", [] { AppConfig::InitAppConfig(); });
  Step("remote configuration", [] { RemoteAppConfig::InitRemoteConfig(); });
  Step("sound manager", [&engine] {
    // The one long-lived sound object; it keeps itself across scene changes.
    if (!engine.FindWithTag("GameSound")) {
      eng::GameObject* sound = engine.persistentScene().Instantiate("Prefabs/Sound/GameSound");
      engine.DontDestroyOnLoad(sound);
    }
    SoundManager::InitSound();
  });
  Step("progress store", [] { GameManager::Init(); });
  Step("item catalogue", [] { ItemCatalog::Init(); });
}

}  // namespace app
