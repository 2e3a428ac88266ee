// RemoteAppConfig: the settings that can change without an application update
// (feature switches, timings, prices, ad pacing, server and content addresses,
// catalogue overrides and the wheel, angel-gift and ad sub-configurations).
// CONFIG is the current one: built-in values, replaced at start by the copy
// cached under "pref_remote_app_config" in the protected store, field by field.
// LoadConfigFromRemote applies a fetch (remote_app_config_fetch.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/sub_configs.h"

class RemoteValueSource;

class RemoteAppConfig {
 public:
  static constexpr const char* kCacheKey = "pref_remote_app_config";

  int newAppVersion32 = 0;  ///< the home scene offers an update when the app's minor version is lower
  int newAppVersion64 = 0;
  bool enableSRDebug = false;  ///< set in the cached copy at start: verbose logging on
  bool enableChallenge = false;
  bool enableLeaderBoard = false;
  bool enableLuckyWheel = true;
  bool enableRate = true;
  bool enableFanpage = true;
  bool enableUpdateInSplash = false;
  bool useSmartBanner = false;
  bool enableNoel = false;
  bool enableCheatInter = false;
  bool enableCheatInter2 = false;
  bool enableRewardInter = false;
  std::string abVersion;  ///< experiment label; none while empty
  bool enableLogInView = true;
  bool enablePlayLevel1 = false;
  bool enableLogServer = true;  ///< false: no message at all is sent to the server
  bool enableCharacterReward = false;
  bool enableAutoRevive = false;
  int lastLevelUnlockToAutoRevive = 3;
  int maxLevelFreeRevive = 3;
  int characterDef = 0;  ///< equipped character until the player picks one
  int numStarToUnlockChallenge = 20;
  int numStarToShowInterMore = 20;
  std::vector<std::string> worldNames = BuiltInWorldNames();  ///< title of level L: entry (L - 1) / 20
  std::string assetbundleUrl;
  std::vector<std::string> assetbundleArr1 = {"level1"};
  std::vector<std::string> assetbundleArr = {"level"};
  std::string serverUrl;
  std::string fanpageUrl;
  std::string storeUrl;
  int coinFire = 30;                  ///< coins
  int timeBetweenShowAdsSecond = 10;  ///< seconds
  int numBulletEatSkill = 5;
  int lastLevelUnlockToShowInter = 1;
  int timeCountDownRevive = 10;     ///< seconds
  int timeCountDownDialogWin = 0;   ///< seconds
  std::string productItemStr;       ///< JSON array of ProductInfo; none while empty
  std::string productCharStr2;      ///< JSON array of CharacterInfo; none while empty
  int minLevelToRate = 5;
  int64_t timeBetweenShowRateSecond = 28800;  ///< seconds
  GiftAngleConfig giftAngleConfig;
  WheelConfig wheelConfig;
  AdMediationConfig maxConfig;

  /// The current configuration.
  static RemoteAppConfig CONFIG;
  /// Set once a fetch has been applied.
  static bool fetchedFromRemote;

  /// Built-in values; the addresses come from the build settings.
  RemoteAppConfig();

  static std::vector<std::string> BuiltInWorldNames();

  /// Keys present and of a usable type replace the built-in values; others stay.
  static RemoteAppConfig FromJson(const nlohmann::json& json);
  nlohmann::ordered_json ToJson() const;

  /// Start-up: CONFIG = the cached copy, or built-in values when there is none
  /// or it cannot be read (logged). Turns verbose logging on when the loaded
  /// copy has enableSRDebug.
  static void InitRemoteConfig();

  /// Applies the values the service holds: every key with its if-absent
  /// default, the lists and sub-configurations when their texts parse (one
  /// bad field keeps its previous value), the catalogue strings; then caches
  /// CONFIG, pushes "UPDATE_REMOTE_APP_CONFIG", sets fetchedFromRemote and,
  /// unless updating happens in the splash, starts the content update.
  /// A failure part-way is logged; the values stored so far stay.
  static void LoadConfigFromRemote(const RemoteValueSource& source);

  /// Rebuilds the item catalogue after fetched product strings (installed by
  /// the progress layer, which owns the catalogue).
  static void SetCatalogueRebuild(std::function<void()> rebuild);

  /// Tests: CONFIG back to built-in values, fetchedFromRemote false.
  static void ResetForTests();

  bool operator==(const RemoteAppConfig&) const = default;

 private:
  template <class Self, class Visitor>
  static void VisitFields(Self& config, Visitor&& visit);
};
