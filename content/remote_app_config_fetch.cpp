// LoadConfigFromRemote: the keys of the remote-configuration service and what
// a fetch stores when a key has no value. Booleans are numbers there: true
// only when the number is 1.
#include <exception>
#include <string>
#include <vector>

#include "content/content_update.h"
#include "content/remote/remote_values.h"
#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "foundation/json_fields.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

// Holding the callback in a function-local static creates it on first use, so installing it
// doesn't depend on the order in which global objects are initialised. It starts empty, which is
// why the caller tests it before invoking it.
std::function<void()>& CatalogueRebuild() {
  static std::function<void()> rebuild;
  return rebuild;
}

void LogError(const std::string& line) { AppUtils::LogError("RemoteAppConfig: " + line); }

// A JSON list of names; on a parse error the list keeps its previous value.
void ReadList(const RemoteValueSource& source, const char* key, const char* ifAbsent,
              std::vector<std::string>& list) {
  // An absent key yields the ifAbsent text, which is parsed like a fetched one. It therefore
  // replaces the list; only an empty text or a parse error leaves the old entries.
  const std::string text = source.GetStringValueConfig(key, ifAbsent);
  if (text.empty()) return;
  try {
    // The whole vector is built before the assignment, so an exception from parsing or from an
    // entry that is not a string leaves the list untouched, never half filled.
    list = json_fields::ParseStored(text).get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    LogError(std::string(key) + " is not a JSON list of names (" + e.what() + "); the list stays");
  }
}

// Reads one sub-configuration through its own static Read. Sub must be copyable, because the work
// is done on a copy.
template <class Sub>
void ReadSub(const RemoteValueSource& source, const char* key, Sub& sub) {
  const std::string text = source.GetStringValueConfig(key, "");
  if (text.empty()) return;
  try {
    // Starting from the current value lets keys missing in the text keep what CONFIG holds now,
    // which may come from the cache rather than the built-in values. The live record is replaced
    // only after Read returns, so an exception midway changes nothing.
    Sub read = sub;
    Sub::Read(json_fields::ParseStored(text), read);
    sub = std::move(read);
  } catch (const std::exception& e) {
    LogError(std::string(key) + " cannot be read (" + e.what() + "); the previous value stays");
  }
}

}  // namespace

void RemoteAppConfig::SetCatalogueRebuild(std::function<void()> rebuild) { CatalogueRebuild() = std::move(rebuild); }

void RemoteAppConfig::LoadConfigFromRemote(const RemoteValueSource& source) {
  // This is a reference, not a working copy: each assignment below changes CONFIG at once. That is
  // why values stored before an exception remain.
  RemoteAppConfig& c = CONFIG;
  try {
    const auto Int = [&](const char* key, int ifAbsent) { return source.GetIntValueConfig(key, ifAbsent); };
    // Only 1 counts as true, so 0, -1 and 2 all give false.
    const auto Bool = [&](const char* key, int ifAbsent) { return source.GetIntValueConfig(key, ifAbsent) == 1; };
    const auto Text = [&](const char* key, const std::string& ifAbsent) {
      return source.GetStringValueConfig(key, ifAbsent);
    };
    c.newAppVersion32 = Int("new_app_version_32", -1);
    c.newAppVersion64 = Int("new_app_version_64", -1);
    c.enableSRDebug = Bool("enable_srdebug", 0);
    c.enableChallenge = Bool("enable_challenge", 0);
    c.enableLeaderBoard = Bool("enable_leaderboard", 1);
    c.enableLuckyWheel = Bool("enable_luckywheel", 0);
    // The fallback -1 is not 1, so an absent key switches this off although the built-in value is
    // true.
    c.enableRate = Bool("enable_rate", -1);
    c.enableFanpage = Bool("enable_fanpage", 1);
    c.enableUpdateInSplash = Bool("enable_update_in_splash", 0);
    c.useSmartBanner = Bool("use_smart_banner", 0);
    c.enableNoel = Bool("enable_noel", -1);
    c.enableCheatInter = Bool("enable_cheat_inter", 0);
    c.enableCheatInter2 = Bool("enable_cheat_inter_2", 0);
    c.enableRewardInter = Bool("enable_reward_inter", -1);
    c.abVersion = Text("ab_version", "");
    c.enableLogInView = Bool("enable_log_inview", 1);
    c.enablePlayLevel1 = Bool("enable_play_level1", 0);
    c.enableLogServer = Bool("enable_log_server", 1);
    c.enableCharacterReward = Bool("enable_character_reward", 0);
    c.enableAutoRevive = Bool("enable_auto_revive", 0);
    c.lastLevelUnlockToAutoRevive = Int("last_level_unlock_to_auto_revive", 3);
    c.maxLevelFreeRevive = Int("max_level_to_free_revive", 3);
    c.characterDef = Int("character_def", 0);
    c.numStarToUnlockChallenge = Int("num_star_unlock_challenge", 20);
    c.numStarToShowInterMore = Int("num_star_show_inter_more", 20);
    // The current address is passed as the fallback, so an absent key keeps it. The other three
    // addresses below work the same way.
    c.assetbundleUrl = Text("asset_bundle_url", c.assetbundleUrl);
    ReadList(source, "asset_bundle_arr1", "[\"level1\"]", c.assetbundleArr1);
    // An absent key gives three names here, while the built-in list has only "level".
    ReadList(source, "asset_bundle_arr", "[\"level\",\"ui\",\"scene\"]", c.assetbundleArr);
    c.serverUrl = Text("server_url", c.serverUrl);
    c.fanpageUrl = Text("fanpage_url", c.fanpageUrl);
    c.storeUrl = Text("store_url", c.storeUrl);
    c.coinFire = Int("coin_to_fire", 30);
    c.timeBetweenShowAdsSecond = Int("time_between_show_ads", 10);
    c.numBulletEatSkill = Int("num_bullet_eat_skill", -1);
    c.lastLevelUnlockToShowInter = Int("last_level_unlock_to_show_inter", 1);
    c.timeCountDownRevive = Int("time_count_down_revive", 10);
    c.timeCountDownDialogWin = Int("time_count_down_dialog_win", 0);
    c.minLevelToRate = Int("min_level_to_rate", 5);
    // The fallback is 86400 s (24 hours), not the built-in 28800 s (8 hours), so a fetch without
    // this key lengthens the wait.
    c.timeBetweenShowRateSecond = Int("time_between_show_rate", 86400);

    const std::string products = Text("product_item_config", "");
    const std::string characters = Text("product_char_config", "");
    // Empty texts are skipped, so a fetch can replace a catalogue string but not clear it.
    if (!products.empty()) c.productItemStr = products;
    if (!characters.empty()) c.productCharStr2 = characters;
    // Both strings are stored before the one rebuild, so the callback sees them together even when
    // both changed.
    if ((!products.empty() || !characters.empty()) && CatalogueRebuild()) CatalogueRebuild()();

    const std::string gifts = Text("gift_angle_config", "");
    // The raw text is logged before parsing, so it shows up even when ReadSub then rejects it.
    if (!gifts.empty()) AppUtils::Log("giftAngleConfig=" + gifts);
    ReadSub(source, "gift_angle_config", c.giftAngleConfig);
    ReadSub(source, "wheel_config", c.wheelConfig);
    ReadSub(source, "max_config", c.maxConfig);

    // The JSON is made from CONFIG after all fields are read, so the cached copy also carries
    // values that this fetch left as they were.
    const std::string json = c.ToJson().dump();
    AntiCheatPref::SetString(kCacheKey, json);
    AppUtils::Log("REMOTE_CONFIG: " + json);
    EventManager::PushEvent(UpdateRemoteAppConfigEvent());
    // Set after caching and the event push, so an exception in an earlier step leaves the flag as
    // it was and skips the content update.
    fetchedFromRemote = true;
    if (!c.enableUpdateInSplash) ContentUpdate::CheckAndDownloadAssetBundle(nullptr, nullptr, nullptr);
  } catch (const std::exception& e) {
    LogError(std::string("applying the fetch stopped: ") + e.what());
  }
}
