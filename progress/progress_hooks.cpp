// Installs the foundation hooks served by the progress store, the remote
// configuration and the connection.
#include "progress/progress_hooks.h"

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/network_behaviour.h"
#include "online/connection_manager.h"
#include "progress/cs_log_event.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/online_link.h"
#include "progress/protected/anti_cheat_pref.h"

void InstallProgressHooks() {
  AppUtils::SetRateInputsProvider([] {
    AppUtils::RateInputs inputs;
    inputs.selectedMode = GameManager::selectedMode;
    inputs.selectedLevel = GameManager::selectedLevel;
    inputs.minLevelToRate = RemoteAppConfig::CONFIG.minLevelToRate;
    inputs.timeBetweenShowRateSecond = RemoteAppConfig::CONFIG.timeBetweenShowRateSecond;
    return inputs;
  });
  AppUtils::SetLanguageStore({
      [](const std::string& key, const std::string& def) { return AntiCheatPref::GetString(key, def); },
      [](const std::string& key, const std::string& value) { AntiCheatPref::SetString(key, value); },
  });
  // Fetched product strings replace the shop's lists at once.
  RemoteAppConfig::SetCatalogueRebuild([] { ItemCatalog::Init(); });
  NetworkBehaviour::SetMessageSender([](const MessageOut& message) {
    // View logging can be switched off remotely; the connection's own events
    // do not come this way.
    if (message.messageName == CSLogEvent::kName && !RemoteAppConfig::CONFIG.enableLogInView) return;
    ConnectionManager::SendMessage(message);
  });
  DeclareProfileMessages();
  InstallOnlineHooks();
}
