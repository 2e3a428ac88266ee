#include "app/startup.h"

#include <exception>
#include <functional>
#include <string>

#include "content/app_config.h"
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

void StartServices() {
  Step("hooks", [] { InstallProgressHooks(); });
  Step("application configuration", [] { AppConfig::InitAppConfig(); });
  Step("remote configuration", [] { RemoteAppConfig::InitRemoteConfig(); });
  Step("progress store", [] { GameManager::Init(); });
  Step("item catalogue", [] { ItemCatalog::Init(); });
}

}  // namespace app
