// Built-in values, the JSON form and the start-up load of RemoteAppConfig.
#include "content/remote_app_config.h"

#include <exception>

#include "config/build_settings.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/json_fields.h"
#include "progress/protected/anti_cheat_pref.h"

// Holds the constructor's built-in values until InitRemoteConfig replaces the whole record.
RemoteAppConfig RemoteAppConfig::CONFIG;
// InitRemoteConfig leaves this untouched, so values loaded from the cache do not count as fetched.
bool RemoteAppConfig::fetchedFromRemote = false;

RemoteAppConfig::RemoteAppConfig()
    : assetbundleUrl(build_settings::kContentServerUrl),
      serverUrl(build_settings::kRealtimeServerUrl),
      fanpageUrl(build_settings::kCommunityPageUrl),
      storeUrl(std::string(build_settings::kStoreUrlPrefix) + build_settings::kPackageId) {}

std::vector<std::string> RemoteAppConfig::BuiltInWorldNames() {
  return {"Gondor Plains", "Rohan Desert", "Misty Mountains", "Caribean Island",
          "Mines of Moria", "Rhun Swamp", "Mordor Volcano"};
}

// Every field once, by its JSON name; Read and ToJson both walk this list.
template <class Self, class Visitor>
void RemoteAppConfig::VisitFields(Self& c, Visitor&& visit) {
  // Self is deduced as const when ToJson calls and as non-const when FromJson calls, so one list
  // serves writing and reading. A new field has to be added here, or it is neither read nor
  // written. The names are the JSON keys: after a rename, a value stored under the old key is no
  // longer found.
  visit("newAppVersion32", c.newAppVersion32);
  visit("newAppVersion64", c.newAppVersion64);
  visit("enableSRDebug", c.enableSRDebug);
  visit("enableChallenge", c.enableChallenge);
  visit("enableLeaderBoard", c.enableLeaderBoard);
  visit("enableLuckyWheel", c.enableLuckyWheel);
  visit("enableRate", c.enableRate);
  visit("enableFanpage", c.enableFanpage);
  visit("enableUpdateInSplash", c.enableUpdateInSplash);
  visit("useSmartBanner", c.useSmartBanner);
  visit("enableNoel", c.enableNoel);
  visit("enableCheatInter", c.enableCheatInter);
  visit("enableCheatInter2", c.enableCheatInter2);
  visit("enableRewardInter", c.enableRewardInter);
  visit("abVersion", c.abVersion);
  visit("enableLogInView", c.enableLogInView);
  visit("enablePlayLevel1", c.enablePlayLevel1);
  visit("enableLogServer", c.enableLogServer);
  visit("enableCharacterReward", c.enableCharacterReward);
  visit("enableAutoRevive", c.enableAutoRevive);
  visit("lastLevelUnlockToAutoRevive", c.lastLevelUnlockToAutoRevive);
  visit("maxLevelFreeRevive", c.maxLevelFreeRevive);
  visit("characterDef", c.characterDef);
  visit("numStarToUnlockChallenge", c.numStarToUnlockChallenge);
  visit("numStarToShowInterMore", c.numStarToShowInterMore);
  visit("worldNames", c.worldNames);
  visit("assetbundleUrl", c.assetbundleUrl);
  visit("assetbundleArr1", c.assetbundleArr1);
  visit("assetbundleArr", c.assetbundleArr);
  visit("serverUrl", c.serverUrl);
  visit("fanpageUrl", c.fanpageUrl);
  visit("storeUrl", c.storeUrl);
  visit("coinFire", c.coinFire);
  visit("timeBetweenShowAdsSecond", c.timeBetweenShowAdsSecond);
  visit("numBulletEatSkill", c.numBulletEatSkill);
  visit("lastLevelUnlockToShowInter", c.lastLevelUnlockToShowInter);
  visit("timeCountDownRevive", c.timeCountDownRevive);
  visit("timeCountDownDialogWin", c.timeCountDownDialogWin);
  visit("productItemStr", c.productItemStr);
  visit("productCharStr2", c.productCharStr2);
  visit("minLevelToRate", c.minLevelToRate);
  visit("timeBetweenShowRateSecond", c.timeBetweenShowRateSecond);
  visit("giftAngleConfig", c.giftAngleConfig);
  visit("wheelConfig", c.wheelConfig);
  visit("maxConfig", c.maxConfig);
}

RemoteAppConfig RemoteAppConfig::FromJson(const nlohmann::json& json) {
  RemoteAppConfig config;
  // config starts from the built-in values, so a field the reader does not assign keeps its
  // default.
  VisitFields(config,
              [&](const char* name, auto& field) { json_fields::ReadOrLog(json, name, field, "RemoteAppConfig"); });
  return config;
}

// ordered_json keeps the keys in the order VisitFields lists them; the plain json type would sort
// them.
nlohmann::ordered_json RemoteAppConfig::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  VisitFields(*this, [&](const char* name, const auto& field) {
    using Field = std::decay_t<decltype(field)>;
    // The branch is chosen at compile time, since field.ToJson() would not compile for a number.
    // std::string is a class too, so it has to be tested before the class branch. Numbers, flags
    // and vectors are left to the JSON library.
    if constexpr (std::is_same_v<Field, std::string>) json[name] = json_fields::NoneIfEmpty(field);
    else if constexpr (std::is_class_v<Field> && !json_fields::IsVector<Field>::value) json[name] = field.ToJson();
    else json[name] = field;
  });
  return json;
}

void RemoteAppConfig::InitRemoteConfig() {
  RemoteAppConfig loaded;
  // Reading, parsing and filling work on a local record, so CONFIG changes once and as a whole.
  // With no cached text, or text that makes the reader throw, the built-in values are used and the
  // start goes on.
  try {
    const std::string cached = AntiCheatPref::GetString(kCacheKey, "");
    if (!cached.empty()) loaded = FromJson(json_fields::ParseStored(cached));
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string("RemoteAppConfig: cannot read the cached configuration: ") + error.what());
    loaded = RemoteAppConfig();
  }
  CONFIG = std::move(loaded);
  // This only switches logging on: a configuration without the flag leaves SHOW_LOG as it was.
  if (CONFIG.enableSRDebug) Constant::SHOW_LOG = true;
}

// The stored cache and Constant::SHOW_LOG are not reset, so a test that changes them has to
// restore them itself.
void RemoteAppConfig::ResetForTests() {
  CONFIG = RemoteAppConfig();
  fetchedFromRemote = false;
}
