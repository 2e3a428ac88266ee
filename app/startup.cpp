#include "app/startup.h"

#include <exception>
#include <functional>
#include <string>

#include "audio/sound_manager.h"
#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "online/connection_manager.h"
#include "foundation/constant.h"
#include "foundation/pref_keys.h"
#include "foundation/tags_and_layers.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/progress_hooks.h"
#include "ui/localization/localization.h"
#include "ui/meta_features.h"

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

void StartServices(eng::Engine& engine, const std::string& serverUrl) {
  // First, so that every later step's verbose lines follow the player's setting.
  Step("log switch", [&engine] {
    if (engine.prefs().GetInt(pref_keys::kEnableLog, 0) == 1) Constant::SHOW_LOG = true;
  });
  Step("hooks", [] { InstallProgressHooks(); });
  Step("language", [] { Localization::UseSystemLanguageAsDefault(); });
  Step("application configuration", [] { AppConfig::InitAppConfig(); });
  Step("remote configuration", [&serverUrl] {
    RemoteAppConfig::InitRemoteConfig();
    if (!serverUrl.empty()) RemoteAppConfig::CONFIG.serverUrl = serverUrl;
  });
  Step("sound manager", [&engine] {
    // The one long-lived sound object; it keeps itself across scene changes.
    if (!engine.FindWithTag(Tag::GAME_SOUND)) {
      eng::GameObject* sound = engine.persistentScene().Instantiate("Prefabs/Sound/GameSound");
      engine.DontDestroyOnLoad(sound);
    }
    SoundManager::InitSound();
  });
  Step("progress store", [] { GameManager::Init(); });
  Step("realtime connection", [] { ConnectionManager::InitConnection(); });
  Step("item catalogue", [] { ItemCatalog::Init(); });
  Step("shop doors", [] { meta_features::InstallShopDoors(); });
}

}  // namespace app
