// The remote configuration record: built-in values, the cached copy loaded
// field by field at start, the failures that fall back to built-in values,
// and the server-sent application configuration.
#include <gtest/gtest.h>

#include <cctype>

#include "tests/progress/progress_test_env.h"

namespace {

using progress_test::ProgressTest;

// Checks how the RemoteAppConfig and AppConfig records are filled from the preference store when
// the game starts. Most tests put a value in the store, run the Init call and compare the static
// CONFIG record with a freshly constructed one or with single fields. AntiCheatPref::SetString
// stores text the load can decode, while prefs() writes under the prefixed "anticheat_" key
// directly and so can plant text that cannot be decoded. CONFIG is shared static state, so several
// tests first set a field to a value the load must replace.
class RemoteAppConfigTest : public ProgressTest {};

// True for an empty string as well, so callers check the length separately. The cast matters
// because std::isxdigit is undefined for a negative char.
bool IsHex(const std::string& text) {
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(RemoteAppConfigTest, BuiltInValues) {
  const RemoteAppConfig c;
  EXPECT_EQ(c.newAppVersion32, 0);
  EXPECT_FALSE(c.enableSRDebug);
  EXPECT_FALSE(c.enableLeaderBoard);
  EXPECT_TRUE(c.enableLuckyWheel);
  EXPECT_TRUE(c.enableRate);
  EXPECT_TRUE(c.enableFanpage);
  EXPECT_TRUE(c.enableLogInView);
  EXPECT_TRUE(c.enableLogServer);
  EXPECT_EQ(c.abVersion, "");
  EXPECT_EQ(c.lastLevelUnlockToAutoRevive, 3);
  EXPECT_EQ(c.maxLevelFreeRevive, 3);
  EXPECT_EQ(c.characterDef, 0);
  EXPECT_EQ(c.numStarToUnlockChallenge, 20);
  EXPECT_EQ(c.numStarToShowInterMore, 20);
  EXPECT_EQ(c.worldNames, (std::vector<std::string>{"Gondor Plains", "Rohan Desert", "Misty Mountains",
                                                     "Caribean Island", "Mines of Moria", "Rhun Swamp",
                                                     "Mordor Volcano"}));
  EXPECT_EQ(c.assetbundleArr1, std::vector<std::string>{"level1"});
  EXPECT_EQ(c.assetbundleArr, std::vector<std::string>{"level"});
  EXPECT_EQ(c.coinFire, 30);
  EXPECT_EQ(c.timeBetweenShowAdsSecond, 10);
  EXPECT_EQ(c.numBulletEatSkill, 5);
  EXPECT_EQ(c.lastLevelUnlockToShowInter, 1);
  EXPECT_EQ(c.timeCountDownRevive, 10);
  EXPECT_EQ(c.timeCountDownDialogWin, 0);
  EXPECT_EQ(c.minLevelToRate, 5);
  EXPECT_EQ(c.timeBetweenShowRateSecond, 28800);
  EXPECT_EQ(c.storeUrl, "market://details?id=dev.smallstudio.platformer");
  // Position 0 means the address starts with the scheme. Together with the port and path check
  // below, this leaves the host itself unpinned.
  EXPECT_EQ(c.serverUrl.find("http://"), 0u);
  EXPECT_NE(c.serverUrl.find(":8558/socket.io/"), std::string::npos);
  EXPECT_FALSE(c.assetbundleUrl.empty());
  EXPECT_FALSE(c.fanpageUrl.empty());

  EXPECT_EQ(c.wheelConfig.feeSpin, 100);
  EXPECT_EQ(c.wheelConfig.timeToNextFreeSpin, 1800.f);
  const std::vector<WheelItemConfig> wheel = {{1, 0, 10}, {2, 0, 100}, {3, 2, 2},  {4, 3, 1},
                                              {5, 0, 200}, {6, 2, 10}, {7, 4, 2}, {8, 3, 2}};
  EXPECT_EQ(c.wheelConfig.wheelItems, wheel);
  const std::vector<GiftAngleItemConfig> gifts = {{0, 150}, {1, 2}, {2, 10}, {3, 1}};
  EXPECT_EQ(c.giftAngleConfig.giftAngleItems, gifts);

  // Only the shape of the ad identifiers is checked, by length and, for the three unit ids, by hex
  // digits. Their values can change without touching this test.
  EXPECT_EQ(c.maxConfig.SDK_KEY.size(), 86u);
  EXPECT_EQ(c.maxConfig.AD_NETWORK_APP_ID.size(), 38u);
  for (const std::string* id : {&c.maxConfig.AD_BANNER_ID, &c.maxConfig.AD_INTER_ID, &c.maxConfig.AD_REWARD_ID}) {
    EXPECT_EQ(id->size(), 16u);
    EXPECT_TRUE(IsHex(*id)) << *id;
  }
}

TEST_F(RemoteAppConfigTest, JsonRoundTripKeepsEveryField) {
  RemoteAppConfig c;
  c.enableRate = false;
  c.abVersion = "B";
  c.worldNames = {"One"};
  c.timeBetweenShowRateSecond = 86400;
  c.wheelConfig.wheelItems = {{9, 5, 3}};
  c.giftAngleConfig.giftAngleItems.clear();
  c.maxConfig.AD_INTER_ID = "0123456789abcdef";
  const nlohmann::ordered_json json = c.ToJson();
  EXPECT_EQ(json.size(), 45u);
  // An unset product string is written as null rather than left out, so it still counts among the
  // 45 keys, and reading it back must give an unset field again.
  EXPECT_EQ(json["productItemStr"], nullptr);  // none
  EXPECT_EQ(json["wheelConfig"]["wheelItems"][0].dump(), R"({"id":9,"type":5,"value":3})");
  // The record passes through text, as it does in the cache. Comparing whole records also covers
  // the fields this test did not change.
  EXPECT_EQ(RemoteAppConfig::FromJson(nlohmann::json::parse(json.dump())), c);
}

TEST_F(RemoteAppConfigTest, NoCacheGivesBuiltInValues) {
  // 999 differs from the built-in 30, so the comparison below can hold only if the load really
  // resets the record.
  RemoteAppConfig::CONFIG.coinFire = 999;
  RemoteAppConfig::InitRemoteConfig();
  EXPECT_EQ(RemoteAppConfig::CONFIG, RemoteAppConfig());
  // A missing cache is the normal first start and must not be logged as an error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteAppConfigTest, CachedCopyReplacesOnlyTheUsableFields) {
  // The cached text mixes good fields with a number given as text, a list with one element of the
  // wrong type, sub-records holding a single key, and a key no field has. Each must be judged on
  // its own: coinFire becomes 45 even though minLevelToRate is rejected.
  AntiCheatPref::SetString("pref_remote_app_config",
                           R"({"enableRate":false,"coinFire":45,"serverUrl":"http://127.0.0.1:8558/socket.io/",
                               "minLevelToRate":"seven","worldNames":["A",3],
                               "productCharStr2":"[{\"characterId\":1}]",
                               "wheelConfig":{"feeSpin":250},"maxConfig":{"AD_BANNER_ID":"ffffffffffffffff"},
                               "somethingNew":true})");
  RemoteAppConfig::InitRemoteConfig();
  const RemoteAppConfig& c = RemoteAppConfig::CONFIG;
  EXPECT_FALSE(c.enableRate);
  EXPECT_EQ(c.coinFire, 45);
  EXPECT_EQ(c.serverUrl, "http://127.0.0.1:8558/socket.io/");
  EXPECT_EQ(c.productCharStr2, R"([{"characterId":1}])");
  EXPECT_EQ(c.minLevelToRate, 5);                                    // mistyped: built-in
  EXPECT_EQ(c.worldNames, RemoteAppConfig::BuiltInWorldNames());     // one bad element: built-in
  EXPECT_EQ(c.wheelConfig.feeSpin, 250);
  EXPECT_EQ(c.wheelConfig.wheelItems, WheelConfig::BuiltInItems());  // missing inside a sub-record: built-in
  EXPECT_EQ(c.maxConfig.AD_BANNER_ID, "ffffffffffffffff");
  EXPECT_EQ(c.maxConfig.SDK_KEY, RemoteAppConfig().maxConfig.SDK_KEY);
  EXPECT_TRUE(c.enableLuckyWheel);
}

TEST_F(RemoteAppConfigTest, UnreadableCacheIsLoggedAndGivesBuiltInValues) {
  // The first value has characters outside the Base64 alphabet. The second is well-formed Base64,
  // so it has to be refused for another reason.
  for (const char* stored : {"not base64 !", "AAAAAA=="}) {
    SCOPED_TRACE(stored);
    errors.clear();
    prefs().SetString("anticheat_pref_remote_app_config", stored);
    RemoteAppConfig::CONFIG.coinFire = 999;
    RemoteAppConfig::InitRemoteConfig();
    EXPECT_EQ(RemoteAppConfig::CONFIG, RemoteAppConfig());
    EXPECT_EQ(errors.size(), 1u);
    // A failed load leaves the stored text as it was instead of overwriting it with built-in
    // values.
    EXPECT_EQ(prefs().GetString("anticheat_pref_remote_app_config", ""), stored);
  }
  errors.clear();
  // This text is stored the regular way, so it can be read back, and the failure comes from the
  // JSON, which stops after the colon.
  AntiCheatPref::SetString("pref_remote_app_config", "{\"coinFire\":");
  RemoteAppConfig::InitRemoteConfig();
  EXPECT_EQ(RemoteAppConfig::CONFIG, RemoteAppConfig());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RemoteAppConfigTest, DebugSwitchInTheCacheTurnsVerboseLoggingOn) {
  // Switched off first so that only the load can have turned it on.
  Constant::SHOW_LOG = false;
  AntiCheatPref::SetString("pref_remote_app_config", R"({"enableSRDebug":true})");
  RemoteAppConfig::InitRemoteConfig();
  EXPECT_TRUE(Constant::SHOW_LOG);
}

TEST_F(RemoteAppConfigTest, CachedCharacterStringBuildsTheCatalogueAtStart) {
  AntiCheatPref::SetString("pref_remote_app_config",
                           R"({"productCharStr2":"[{\"characterId\":4,\"name\":\"Red\"}]"})");
  // The configuration has to be loaded before ItemCatalog::Init, which builds the characters from
  // the productCharStr2 text held in CONFIG.
  RemoteAppConfig::InitRemoteConfig();
  ItemCatalog::Init();
  // An assertion rather than an expectation, because the next line indexes element 0.
  ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 1u);
  EXPECT_EQ(ItemCatalog::CHARACTERS[0]->name, "Red");
}

class AppConfigTest : public ProgressTest {};

TEST_F(AppConfigTest, StoredAsReceivedAndReloaded) {
  AppConfig::InitAppConfig();
  // With nothing stored, the values are an empty object, not null, so code can look keys up in it.
  EXPECT_EQ(AppConfig::CONFIG.values, nlohmann::json::object());
  AppConfig::SaveNewConfig(AppConfig::FromJson(nlohmann::json::parse(R"({"anything":[1,2],"x":"y"})")));
  EXPECT_TRUE(prefs().HasKey("anticheat_pref_app_config"));
  // Drops the copy in memory; without this the next check could pass without the stored text ever
  // being read.
  AppConfig::ResetForTests();
  AppConfig::InitAppConfig();
  EXPECT_EQ(AppConfig::CONFIG.values["anything"], nlohmann::json::array({1, 2}));
}

TEST_F(AppConfigTest, UnreadableCopyGivesAnEmptyOneAndIsLogged) {
  // Written past AntiCheatPref, so the load meets text that was never encoded.
  prefs().SetString("anticheat_pref_app_config", "@@@@");
  AppConfig::InitAppConfig();
  EXPECT_EQ(AppConfig::CONFIG.values, nlohmann::json::object());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
