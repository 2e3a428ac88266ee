// Fuzzes the stored configuration records: any bytes as the cached remote
// configuration and the server-sent application configuration (clear and
// enciphered), and as the JSON of each sub-configuration, must load without a
// crash; what loads writes back to JSON that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "content/sub_configs.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "foundation/constant.h"
#include "foundation/json_fields.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void LoadStored(const std::string& clear, const std::string& enciphered) {
  eng::MemoryPrefs store;
  AntiCheatPref::SetStore(&store);
  RemoteAppConfig::ResetForTests();
  AppConfig::ResetForTests();
  for (const char* key : {RemoteAppConfig::kCacheKey, AppConfig::kCacheKey}) {
    store.SetString(key, clear);
    if (!enciphered.empty()) store.SetString(AntiCheatPref::ProtectedKey(key), enciphered);
  }
  RemoteAppConfig::InitRemoteConfig();
  AppConfig::InitAppConfig();
  const RemoteAppConfig& config = RemoteAppConfig::CONFIG;
  Require(RemoteAppConfig::FromJson(nlohmann::json::parse(config.ToJson().dump())) == config);
  AppConfig::SaveNewConfig(AppConfig::CONFIG);
  const nlohmann::json saved = AppConfig::CONFIG.values;
  AppConfig::InitAppConfig();
  Require(AppConfig::CONFIG.values == saved);
  AntiCheatPref::SetStore(nullptr);
  Constant::SHOW_LOG = true;  // a cached debug switch turns it on; keep runs alike
}

// The sub-records as they come inside a configuration.
template <class Record>
void ReadSubRecord(const nlohmann::json& json) {
  Record record;
  if (!json_fields::Convert(json, record)) return;
  Record again;
  Require(json_fields::Convert(nlohmann::json::parse(record.ToJson().dump()), again));
  Require(again == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  LoadStored(bytes, AntiCheatPref::Encrypt(bytes));
  LoadStored("{}", bytes);
  const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  if (!json.is_discarded()) {
    ReadSubRecord<WheelConfig>(json);
    ReadSubRecord<GiftAngleConfig>(json);
    ReadSubRecord<AdMediationConfig>(json);
  }
  return 0;
}
