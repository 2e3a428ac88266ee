// Load and store of the server-sent application configuration.
#include "content/app_config.h"

#include <exception>
#include <string>

#include "foundation/app_utils.h"
#include "foundation/json_fields.h"
#include "progress/protected/anti_cheat_pref.h"

AppConfig AppConfig::CONFIG;

// Anything but a JSON object, null and arrays included, leaves the default empty object in place.
AppConfig AppConfig::FromJson(const nlohmann::json& json) {
  AppConfig config;
  if (json.is_object()) config.values = json;
  return config;
}

void AppConfig::InitAppConfig() {
  AppConfig loaded;
  try {
    const std::string stored = AntiCheatPref::GetString(kCacheKey, "");
    // An empty string counts as nothing stored and is never parsed, so no error is logged for it.
    if (!stored.empty()) loaded = FromJson(json_fields::ParseStored(stored));
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string("AppConfig: cannot read the stored configuration: ") + error.what());
    loaded = AppConfig();
  }
  CONFIG = std::move(loaded);
}

void AppConfig::SaveNewConfig(const AppConfig& appConfig) {
  // Storing comes first: if dump() throws, as it does on invalid UTF-8, CONFIG keeps its former
  // value.
  AntiCheatPref::SetString(kCacheKey, appConfig.ToJson().dump());
  CONFIG = appConfig;
}
