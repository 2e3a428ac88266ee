// AppConfig: the configuration the realtime server sends at session start.
// It has no fields of its own here: the object is kept exactly as received,
// stored under "pref_app_config" in the protected store and reloaded at start.
#pragma once

#include <nlohmann/json.hpp>

class AppConfig {
 public:
  static constexpr const char* kCacheKey = "pref_app_config";

  /// The object as the server sent it (an empty object when none was stored).
  nlohmann::json values = nlohmann::json::object();

  /// The current configuration.
  static AppConfig CONFIG;

  /// Start-up: CONFIG = the stored copy, or a new empty one when nothing is
  /// stored or it cannot be read (logged).
  static void InitAppConfig();
  /// Stores `appConfig` as JSON under "pref_app_config" and makes it CONFIG.
  static void SaveNewConfig(const AppConfig& appConfig);

  static AppConfig FromJson(const nlohmann::json& json);
  nlohmann::json ToJson() const { return values; }

  static void ResetForTests() { CONFIG = AppConfig(); }
};
