/*
 * Returns the game's process-wide values to their starting state, so that several engines can run
 * one after another in one process. ResetStaticState is the single entry point and runs four
 * groups in turn: foundation, stores and services, level and session, dialogs. Hooks and providers
 * are cleared rather than given defaults, so whoever needs them has to install them again for the
 * next run. New process-wide state needs a line in the group of its layer, or it carries over from
 * one run to the next.
 */
#include "app/static_state.h"

#include "audio/sound_manager.h"
#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/event_manager.h"
#include "foundation/network_behaviour.h"
#include "game/camera/sgk_camera.h"
#include "game/game_audio.h"
#include "game/scene_links.h"
#include "game/session_dialogs.h"
#include "level/hazards/enemy_calls.h"
#include "level/level_session.h"
#include "level/object_pool.h"
#include "online/connection_manager.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/user.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_kit.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/dialog/dialog_canvas.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/localization/localization.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/view_3_star.h"

namespace app {

namespace {

// Layer by layer from the bottom, in the order a newcomer looks them up.
void ResetFoundation() {
  EventManager::RemoveAll();
  NetworkBehaviour::SetMessageSender(nullptr);
  AppUtils::SetReachabilityCheck(nullptr);
  AppUtils::SetCurrentLanguageProvider(nullptr);
  AppUtils::SetLanguageStore({});
  AppUtils::SetRateInputsProvider(nullptr);
  // The start-up's log switch can turn this on but has no branch that turns it off, so a run with
  // logging would otherwise leave it on for the next one.
  Constant::SHOW_LOG = false;
  // This flag and ENABLE_GEN_MAP start as true, so the block can't be reduced to clearing every
  // flag.
  Constant::LOG_ANALYTICS = true;
  Constant::ENABLE_GEN_MAP = true;
  Constant::UPDATE_ASSET_BUNDLE = false;
  Constant::LOAD_REMOTE_CONFIG = false;
}

void ResetStores() {
  AntiCheatPref::SetStore(nullptr);
  AppConfig::ResetForTests();
  RemoteAppConfig::ResetForTests();
  ConnectionManager::ResetForTests();
  SoundManager::ResetForTests();
  GameManager::ResetForTests();
  User::numUpdate = 0;
  // The three lists are left empty, not refilled; the start-up's item catalogue step has to run
  // before they are of use.
  ItemCatalog::PRODUCTS.clear();
  ItemCatalog::CHARACTERS.clear();
  ItemCatalog::BULLETS.clear();
  RemoteServiceManager::SetStarted(nullptr);
  AnalyticsKit::ResetForTests();
  AttributionManager::ResetForTests();
  AdMediationManager::ResetForTests();
  AdsManager::lastTimeShowInterSecond = 0;
}

void ResetLevelAndSession() {
  EnemyCalls::runAble = nullptr;
  EnemyCalls::run = nullptr;
  EnemyCalls::enemyDie = nullptr;
  LevelSession::current = nullptr;
  ObjectPool::INSTANCE.Reset();
  SessionDialogs::current = nullptr;
  SetGameAudioSink({});
  SceneLinks::SetLevelSelectOpener(nullptr);
  SceneLinks::SetHomeOpener(nullptr);
  SgkCamera::HEIGHT = SgkCamera::kDefaultHeight;
  // Height and width come first because both corners are worked out from them. The view is 16:9
  // and centred on the origin: a height of 18 would give a width of 32 and corners at (-16, -9)
  // and (16, 9).
  SgkCamera::WIDTH = SgkCamera::kDefaultHeight * 16 / 9;
  SgkCamera::bottomLeft = {-SgkCamera::WIDTH / 2, -SgkCamera::HEIGHT / 2};
  SgkCamera::topRight = {SgkCamera::WIDTH / 2, SgkCamera::HEIGHT / 2};
}

void ResetDialogs() {
  SetButtonSoundPlayer(nullptr);
  View3Star::playSound = nullptr;
  DialogManager::ResetForTests();
  DialogServices::ResetAll();
  DialogCanvas::SetBundleLoader(nullptr);
  DialogGamePause::instance.reset();
  DialogGameOver::instance.reset();
  DialogLevelComplete::instance.reset();
  DialogGamePauseView::openShop = nullptr;
  DialogGameOverView::openShop = nullptr;
  DialogLevelCompleteView::openShop = nullptr;
  DialogConfirmBuyHeartView::openHeartShop = nullptr;
  DialogLevelCompleteView::SetRankSource(nullptr);
  Localization::Reset();
}

}  // namespace

void ResetStaticState() {
  ResetFoundation();
  ResetStores();
  ResetLevelAndSession();
  ResetDialogs();
}

}  // namespace app
