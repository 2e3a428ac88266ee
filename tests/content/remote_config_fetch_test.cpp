// Applying a remote-configuration fetch: every key with its if-absent
// default, the fields that keep their value, fields of the wrong type, and
// the fetch from the game server's configuration route at start-up, with the
// content update it starts when updating in the splash is off.
#include <gtest/gtest.h>

#include "content/remote/remote_config_kit.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "tests/content/content_test_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

using content_test::ContentServer;
using content_test::ContentTest;

// Checks how fetched values reach RemoteAppConfig::CONFIG, both without a network and through a
// local server. The first fixture plants values in a RemoteConfigKit and passes it to
// LoadConfigFromRemote, which isolates the rules for absent, well-formed and bad values. The
// second configures RemoteServiceManager with a ContentServer address, starts the service and
// steps frames until the reply has been applied. Both write the same static CONFIG, and a
// successful fetch is also cached for the next start. A fetched enable_update_in_splash of 0
// additionally starts the bundle downloads.
class RemoteConfigFetchTest : public ContentTest {
 protected:
  /// Applies a fetch that reported `values`.
  void Apply(const nlohmann::json& values) {
    // A new kit for each call means keys from an earlier Apply are not carried over, while CONFIG
    // does keep its state between calls.
    content::RemoteConfigKit kit({});
    kit.SetValuesForTests(values);
    RemoteAppConfig::LoadConfigFromRemote(kit);
  }
};

TEST_F(RemoteConfigFetchTest, AFetchWithoutKeysStoresEveryIfAbsentDefault) {
  // A reference to the static record, so the checks after Apply see the new values without
  // fetching it again.
  RemoteAppConfig& c = RemoteAppConfig::CONFIG;
  // Before any fetch: the built-in values.
  EXPECT_TRUE(c.enableRate);
  EXPECT_TRUE(c.enableLuckyWheel);
  EXPECT_EQ(c.timeBetweenShowRateSecond, 28800);
  // Copies, because the record behind c is about to be written by Apply.
  const std::string server = c.serverUrl, bundles = c.assetbundleUrl;
  Apply(nlohmann::json::object());
  // An absent key does not mean "leave the field alone": a separate if-absent default is stored,
  // which may differ from the built-in value. Here enableRate goes from true to false, and the
  // rating interval from 28800 to 86400.
  EXPECT_FALSE(c.enableRate);
  EXPECT_FALSE(c.enableLuckyWheel);
  EXPECT_EQ(c.timeBetweenShowRateSecond, 86400);
  EXPECT_EQ(c.newAppVersion32, -1);
  EXPECT_EQ(c.newAppVersion64, -1);
  EXPECT_EQ(c.numBulletEatSkill, -1);
  EXPECT_TRUE(c.enableLeaderBoard);
  EXPECT_TRUE(c.enableFanpage);
  EXPECT_TRUE(c.enableLogInView);
  EXPECT_TRUE(c.enableLogServer);
  EXPECT_FALSE(c.enableNoel);
  EXPECT_FALSE(c.enableRewardInter);
  EXPECT_EQ(c.coinFire, 30);
  EXPECT_EQ(c.timeBetweenShowAdsSecond, 10);
  EXPECT_EQ(c.timeCountDownRevive, 10);
  EXPECT_EQ(c.assetbundleArr1, std::vector<std::string>{"level1"});
  // The list grows from the built-in single "level" to three names, again because the key is
  // absent.
  EXPECT_EQ(c.assetbundleArr, (std::vector<std::string>{"level", "ui", "scene"}));
  EXPECT_EQ(c.serverUrl, server);  // no "server_url": the address stays
  EXPECT_EQ(c.assetbundleUrl, bundles);
  EXPECT_TRUE(RemoteAppConfig::fetchedFromRemote);
}

TEST_F(RemoteConfigFetchTest, EveryKeyReachesItsField) {
  // The numbers are all different, so a key written to the wrong field shows up. Switches are sent
  // as 0 or 1 and set against their if-absent default: enable_rate, false when absent, is sent as
  // 1, and enable_fanpage, true when absent, as 0. Lists and sub-records travel as JSON text
  // inside a string.
  const nlohmann::json values = {
      {"new_app_version_32", 40}, {"new_app_version_64", 41}, {"enable_challenge", 1}, {"enable_leaderboard", 0},
      {"enable_luckywheel", 1}, {"enable_rate", 1}, {"enable_fanpage", 0}, {"enable_update_in_splash", 1},
      {"use_smart_banner", 1}, {"enable_noel", 1}, {"enable_cheat_inter", 1}, {"enable_cheat_inter_2", 1},
      {"enable_reward_inter", 1}, {"ab_version", "B"}, {"enable_log_inview", 0}, {"enable_play_level1", 1},
      {"enable_log_server", 0}, {"enable_character_reward", 1}, {"enable_auto_revive", 1},
      {"last_level_unlock_to_auto_revive", 7}, {"max_level_to_free_revive", 8}, {"character_def", 2},
      {"num_star_unlock_challenge", 9}, {"num_star_show_inter_more", 11}, {"asset_bundle_url", "https://b/"},
      {"asset_bundle_arr1", "[\"a\"]"}, {"asset_bundle_arr", R"(["a","b"])"}, {"server_url", "https://s/"},
      {"fanpage_url", "https://f/"}, {"store_url", "https://st/"}, {"coin_to_fire", 12},
      {"time_between_show_ads", 13}, {"num_bullet_eat_skill", 14}, {"last_level_unlock_to_show_inter", 15},
      {"time_count_down_revive", 16}, {"time_count_down_dialog_win", 17}, {"min_level_to_rate", 18},
      {"time_between_show_rate", 19}, {"enable_srdebug", 1},
      {"wheel_config", R"({"feeSpin": 250})"}, {"gift_angle_config", R"({"giftAngleItems": [{"type": 3, "num": 9}]})"},
      {"max_config", R"({"AD_BANNER_ID": "00000000000000ff"})"}};
  Apply(values);
  const RemoteAppConfig& c = RemoteAppConfig::CONFIG;
  // The fields and the expected numbers are paired by position, so a new field has to be added at
  // the same place in both tuples.
  EXPECT_EQ(std::make_tuple(c.newAppVersion32, c.newAppVersion64, c.lastLevelUnlockToAutoRevive, c.maxLevelFreeRevive,
                            c.characterDef, c.numStarToUnlockChallenge, c.numStarToShowInterMore),
            std::make_tuple(40, 41, 7, 8, 2, 9, 11));
  EXPECT_EQ(std::make_tuple(c.coinFire, c.timeBetweenShowAdsSecond, c.numBulletEatSkill, c.lastLevelUnlockToShowInter,
                            c.timeCountDownRevive, c.timeCountDownDialogWin, c.minLevelToRate),
            std::make_tuple(12, 13, 14, 15, 16, 17, 18));
  EXPECT_EQ(c.timeBetweenShowRateSecond, 19);
  EXPECT_TRUE(c.enableChallenge && c.enableLuckyWheel && c.enableRate && c.enableUpdateInSplash && c.useSmartBanner &&
              c.enableNoel && c.enableCheatInter && c.enableCheatInter2 && c.enableRewardInter && c.enablePlayLevel1 &&
              c.enableCharacterReward && c.enableAutoRevive && c.enableSRDebug);
  // Holds only if all four switches were cleared; a failure does not say which one was not.
  EXPECT_FALSE(c.enableLeaderBoard || c.enableFanpage || c.enableLogInView || c.enableLogServer);
  EXPECT_EQ(c.abVersion, "B");
  EXPECT_EQ(std::make_tuple(c.assetbundleUrl, c.serverUrl, c.fanpageUrl, c.storeUrl),
            std::make_tuple("https://b/", "https://s/", "https://f/", "https://st/"));
  EXPECT_EQ(c.assetbundleArr, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(c.assetbundleArr1, std::vector<std::string>{"a"});
  EXPECT_EQ(c.wheelConfig.feeSpin, 250);
  EXPECT_EQ(c.wheelConfig.wheelItems, WheelConfig::BuiltInItems());  // keys it lacks keep their values
  ASSERT_EQ(c.giftAngleConfig.giftAngleItems.size(), 1u);
  EXPECT_EQ(c.giftAngleConfig.giftAngleItems[0].num, 9);
  EXPECT_EQ(c.maxConfig.AD_BANNER_ID, "00000000000000ff");
  // Cached for the next start, which begins from the fetched values.
  const RemoteAppConfig fetched = c;
  // The fetched record was copied first because c refers to CONFIG, which is reset here. After the
  // reset, the values can only come back through the cache.
  RemoteAppConfig::ResetForTests();
  RemoteAppConfig::InitRemoteConfig();
  EXPECT_EQ(RemoteAppConfig::CONFIG, fetched);
}

TEST_F(RemoteConfigFetchTest, BadValuesKeepTheirFieldAndNothingElse) {
  // Each bad value fails in its own way: words for a number, a plain comma list instead of a JSON
  // one, broken JSON, and an object where a number belongs. The valid enable_rate shows that the
  // rest of the fetch still goes through.
  Apply({{"coin_to_fire", "lots"}, {"asset_bundle_arr", "level,ui"}, {"wheel_config", "{not json"},
         {"time_count_down_revive", {{"a", 1}}}, {"min_level_to_rate", "7"}, {"enable_rate", 1}});
  const RemoteAppConfig& c = RemoteAppConfig::CONFIG;
  EXPECT_EQ(c.coinFire, 30);                                      // its if-absent default
  // Unlike an absent key, which would store "level", "ui" and "scene", an unreadable list leaves
  // the field untouched.
  EXPECT_EQ(c.assetbundleArr, std::vector<std::string>{"level"});  // the previous list
  EXPECT_EQ(c.wheelConfig, WheelConfig());
  EXPECT_EQ(c.timeCountDownRevive, 10);
  EXPECT_EQ(c.minLevelToRate, 7);  // a number written as text is still a number
  EXPECT_TRUE(c.enableRate);
  EXPECT_TRUE(Logged("\"coin_to_fire\" is not a number"));
  EXPECT_TRUE(Logged("asset_bundle_arr is not a JSON list"));
  EXPECT_TRUE(Logged("wheel_config cannot be read"));
}

TEST_F(RemoteConfigFetchTest, ProductStringsRebuildTheCatalogueAndTheFetchIsAnnounced) {
  int rebuilt = 0, announced = 0;
  RemoteAppConfig::SetCatalogueRebuild([&rebuilt] { ++rebuilt; });
  // The fixture pointer identifies this listener, and RemoveEvent below must be given the same
  // one.
  EventManager::AddEvent(EventConst::UPDATE_REMOTE_APP_CONFIG, this, [&announced](EventArgs) { ++announced; });
  Apply(nlohmann::json::object());
  // A fetch without product keys leaves the catalogue alone but is still announced, which is why
  // two Apply calls give one rebuild and two announcements.
  EXPECT_EQ(rebuilt, 0);
  Apply({{"product_char_config", "[]"}});
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(RemoteAppConfig::CONFIG.productCharStr2, "[]");
  EXPECT_EQ(announced, 2);
  // Both callbacks hold references to local counters, so they must be gone before the test
  // returns; a later call would write to dead variables.
  EventManager::RemoveEvent(EventConst::UPDATE_REMOTE_APP_CONFIG, this);
  RemoteAppConfig::SetCatalogueRebuild(nullptr);
}

class RemoteConfigServerTest : public ContentTest {
 protected:
  // The address and the LOAD_REMOTE_CONFIG switch must be set before InitService, which begins the
  // fetch. The reply is applied while RunUntilIdle steps frames, so callers may check CONFIG as
  // soon as this returns. The base fixture's destructor clears the switch again.
  void StartService() {
    content::HttpOptions http;
    http.stallTimeoutSeconds = 2;
    RemoteServiceManager::ConfigureKit(server.ConfigUrl(), http);
    Constant::LOAD_REMOTE_CONFIG = true;
    RemoteServiceManager::InitService();
    RunUntilIdle();
  }
  ContentServer server;
};

TEST_F(RemoteConfigServerTest, StartUpFetchesFromTheServerAndAppliesOnTheMainThread) {
  // Updating in the splash is switched on so that this fetch does not go on to start bundle
  // downloads.
  server.SetConfig({{"coin_to_fire", 45}, {"enable_update_in_splash", 1}});
  EXPECT_EQ(RemoteAppConfig::CONFIG.timeBetweenShowRateSecond, 28800);
  StartService();
  EXPECT_TRUE(RemoteServiceManager::Initialized());
  EXPECT_TRUE(RemoteAppConfig::fetchedFromRemote);
  EXPECT_EQ(RemoteAppConfig::CONFIG.coinFire, 45);
  EXPECT_EQ(RemoteAppConfig::CONFIG.timeBetweenShowRateSecond, 86400);
  // The raw fetched value stays readable by its key; the fallback 0 would show that the key was
  // lost.
  EXPECT_EQ(RemoteServiceManager::GetIntValueConfig("coin_to_fire", 0), 45);
}

TEST_F(RemoteConfigServerTest, AReplyTooLargeToTakeFailsTheFetchAndKeepsWhatWasHeld) {
  server.SetConfig({{"coin_to_fire", 45}, {"enable_update_in_splash", 1}});
  StartService();
  ASSERT_EQ(RemoteAppConfig::CONFIG.coinFire, 45);
  // The padding alone is 2 x 1048576 = 2097152 characters, which puts the reply over the accepted
  // size. The changed coin value would reveal a reply that was applied anyway.
  server.SetConfig({{"coin_to_fire", 99}, {"padding", std::string(2u << 20, 'x')}});
  RemoteServiceManager::InitRemoteConfig();
  RunUntilIdle();
  EXPECT_TRUE(Logged("RemoteConfigKit: fetch failed: reply larger than"));
  EXPECT_EQ(RemoteAppConfig::CONFIG.coinFire, 45);
  // Also proves that a cached copy exists, since parsing the empty fallback text would throw.
  EXPECT_NO_THROW(nlohmann::json::parse(AntiCheatPref::GetString(RemoteAppConfig::kCacheKey, "")));
}

TEST_F(RemoteConfigServerTest, WithoutUpdatingInTheSplashAFetchStartsTheContentUpdate) {
  server.Publish("level1", bundle_tool::ZipFiles({{"Level1.json", "{}"}}));
  server.Publish("level", bundle_tool::ZipFiles({{"Level2.json", "{}"}}));
  // One list is sent as JSON text in a string and the other as a real JSON array; both forms have
  // to be accepted.
  server.SetConfig({{"enable_update_in_splash", 0}, {"asset_bundle_url", server.BundlesUrl()},
                    {"asset_bundle_arr1", R"(["level1"])"}, {"asset_bundle_arr", nlohmann::json::array({"level"})}});
  // Must be on before the service starts, because applying the fetch is what launches the update.
  Constant::UPDATE_ASSET_BUNDLE = true;
  StartService();
  RunUntilIdle();  // the second list starts from the first one's last report
  EXPECT_EQ(AssetBundleManager::LoadedBundles(), (std::vector<std::string>{"level", "level1"}));
  EXPECT_TRUE(Logged("Download AssetBundle: " + server.BundlesUrl()));
  EXPECT_TRUE(Logged("Time Download All Level: "));
}

TEST_F(RemoteConfigServerTest, AServiceWithoutAnAddressIsNotInitialised) {
  // StartService is not used here because it would set the server's address. No frames are run
  // either: the refusal is already visible when InitService returns.
  RemoteServiceManager::ConfigureKit("", {});
  Constant::LOAD_REMOTE_CONFIG = true;
  RemoteServiceManager::InitService();
  EXPECT_FALSE(RemoteServiceManager::Initialized());
  EXPECT_FALSE(RemoteAppConfig::fetchedFromRemote);
  EXPECT_TRUE(Logged("no configuration address"));
}

}  // namespace
