#include "app/startup.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/content_lookups.h"
#include "audio/sound_manager.h"
#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "online/connection_manager.h"
#include "online/messages/cs_requests.h"
#include "online/messages/sc_replies.h"
#include "foundation/constant.h"
#include "progress/protected/anti_cheat_pref.h"
#include "foundation/pref_keys.h"
#include "foundation/tags_and_layers.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/progress_hooks.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/localization/localization.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/splash/splash_scene.h"
#include "content/content_update.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/leaderboard/dialog_leaderboard.h"
#include "ui/links/system_links.h"
#include "ui/meta_features.h"
#include "ui/rewards/dialog_daily_quest.h"
#include "ui/rewards/game_system.h"

namespace app {

// The social login stays unset (its button greyed) until its part installs it.
void InstallHomeDoors() {
  HomeScene::Features& doors = HomeScene::features;
  doors.openShop = [](int view) {
    switch (view) {
      case 1: meta_features::OpenShop(DialogShop::CHARACTER_SELECTED); break;
      case 2: meta_features::OpenShop(DialogShop::BULLET_SELECTED); break;
      default: meta_features::OpenShop(DialogShop::SKILL_SELECTED); break;
    }
  };
  doors.openWheel = [] { meta_features::OpenWheel(); };
  doors.openDailyReward = [] { meta_features::OpenDailyReward(); };
  doors.openLeaderboard = [] { DialogLeaderboard::Create(nullptr)->Show(); };
  doors.openDailyQuest = [] { DialogDailyQuest::Create(nullptr)->Show(); };
  DialogDailyQuest::openGame = [] {
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->ChangeScene(EScene::GAME);
  };
  doors.openCommunityPage = [] { DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.fanpageUrl); };
  doors.requestChallengeAndRank = [] {
    ConnectionManager::SendMessage(CSGetChallengeInfo());
    ConnectionManager::SendMessage(CSGetRank(GameManager::me.playerId));
  };
  HomeScene::cachedRank = []() -> std::optional<HomeScene::RankShown> {
    if (!GameManager::sCGetRank) return std::nullopt;
    return HomeScene::RankShown{GameManager::sCGetRank->rank, GameManager::sCGetRank->rankPoint};
  };
  HomeScene::canShowHomeReward = [] { return DialogServices::Ads().CanShowRewardedVideo(); };
  // The splash's update: both lists, its progress line fed every frame, and
  // on to the home scene after an error as after success.
  SplashScene::contentUpdater = [](const SplashScene::UpdateActions& actions) {
    ContentUpdate::CheckAndDownloadAssetBundle(
        actions.finished,
        [failed = actions.failed](const std::string&) {
          if (failed) failed();
        },
        actions.progress);
  };
  HomeScene::showHomeReward = [] { meta_features::OpenHomeReward(); };
}

std::vector<MyBaseScene::Service> StartupServices(eng::Engine& engine, const std::string& serverUrl) {
  eng::Engine* e = &engine;
  return {
      // First, so that every later step's verbose lines follow the player's setting.
      {"log switch",
       [e] {
         if (e->prefs().GetInt(pref_keys::kEnableLog, 0) == 1) Constant::SHOW_LOG = true;
       }},
      {"hooks",
       [] {
         InstallProgressHooks();
         InstallContentLookups();
       }},
      {"attribution", [] { AttributionManager::InitAttribution(); }},
      {"language", [] { Localization::UseSystemLanguageAsDefault(); }},
      {"application configuration", [] { AppConfig::InitAppConfig(); }},
      {"remote configuration",
       [serverUrl] {
         RemoteAppConfig::InitRemoteConfig();
         if (!serverUrl.empty()) RemoteAppConfig::CONFIG.serverUrl = serverUrl;
         // The value this game publishes for "enable_play_level1" is on: until
         // a configuration has been fetched once, a first run plays level 1.
         if (AntiCheatPref::GetString(RemoteAppConfig::kCacheKey, "").empty())
           RemoteAppConfig::CONFIG.enablePlayLevel1 = true;
       }},
      {"sound manager",
       [e] {
         // The one long-lived sound object; it keeps itself across scene changes.
         if (!e->FindWithTag(Tag::GAME_SOUND)) {
           eng::GameObject* sound = e->persistentScene().Instantiate("Prefabs/Sound/GameSound");
           e->DontDestroyOnLoad(sound);
         }
         SoundManager::InitSound();
       }},
      {"progress store", [] { GameManager::Init(); }},
      {"remote-configuration service", [] { RemoteServiceManager::InitService(); }},
      {"realtime connection", [] { ConnectionManager::InitConnection(); }},
      {"ads",
       [] {
         MyBaseScene::applicationPauseHandler = AdsManager::ApplicationPause;
         AdsManager::InitAds();
       }},
      {"item catalogue", [] { ItemCatalog::Init(); }},
      {"shop doors", [] { meta_features::InstallShopDoors(); }},
      {"home doors", [] { InstallHomeDoors(); }},
      // A windowed run opens links in the browser; a headless one only logs them.
      {"links",
       [e] {
         if (!e->config().headless) DialogServices::SetLinks(std::make_shared<SystemLinks>());
       }},
      // Counts play time towards the next free spin for the whole run.
      {"free-spin timer", [] { GameSystem::Instance(); }},
  };
}

void InstallStartup(eng::Engine& engine, const std::string& serverUrl) {
  MyBaseScene::SetServices(StartupServices(engine, serverUrl));
}

}  // namespace app
