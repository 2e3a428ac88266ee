#include "services/ads/ads_manager.h"

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/my_base_scene.h"
#include "foundation/network_behaviour.h"
#include "progress/cs_log_event.h"
#include "progress/game_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/remote_service_manager.h"

namespace {

// Seconds after the first start before any banner or interstitial.
constexpr int kQuietSecondsAfterInstall = 120;

void SendAdEvent(const std::string& kind, const std::string& name, const std::string& des) {
  NetworkBehaviour::Send(CSLogEvent::Ad(kind, name, des));
}

// "Level_12", "Challenge_3", or nothing while no mode is selected.
std::string CurrentLevelDescription() {
  if (GameManager::selectedMode == Constant::Mode::NON) return "";
  return CSLogEvent::LevelValue(GameManager::selectedLevel);
}

}  // namespace

void AdsManager::InitAds() { AdMediationManager::Instance().InitMediation(); }

// The level must be strictly above the configured one: with lastLevelUnlockToShowInter at 5, level
// 5 still gets false and level 6 gets true.
bool AdsManager::PastTheFirstMinutes() {
  if (AppUtils::CurrentTimeSeconds() - MyBaseScene::timeInstall < kQuietSecondsAfterInstall) return false;
  return GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) > RemoteAppConfig::CONFIG.lastLevelUnlockToShowInter;
}

void AdsManager::ShowInterstitial(const std::string& where) {
  const int now = AppUtils::CurrentTimeSeconds();
  if (now - MyBaseScene::timeInstall < kQuietSecondsAfterInstall) return;
  // lastTimeShowInterSecond starts at 0 and now counts from 1970, so the first interstitial of a
  // run is not held back by this rule.
  if (now - lastTimeShowInterSecond < RemoteAppConfig::CONFIG.timeBetweenShowAdsSecond) return;
  if (GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) <= RemoteAppConfig::CONFIG.lastLevelUnlockToShowInter)
    return;
  AdMediationManager& mediation = AdMediationManager::Instance();
  if (mediation.CheckCanShowInterstititalAd()) {
    mediation.ShowInterstititalAd(nullptr);
    // Moved only when an ad was handed over, so a call that finds nothing loaded does not use up
    // the interval.
    lastTimeShowInterSecond = now;
  }
  // Reached whether or not an ad was ready, but not when a pacing rule returned above.
  SendAdEvent("Inter", where, CurrentLevelDescription());
  RemoteServiceManager::Log(where);
  RemoteServiceManager::Log("TotalShowInterstitial");
  AttributionManager::Log("af_inters_ad_eligible");
}

void AdsManager::ShowVideoReward(Action success, Action fail, const std::string& name, const std::string& des) {
  AdMediationManager& mediation = AdMediationManager::Instance();
  AttributionManager::Log("af_rewarded_ad_eligible");
  if (RemoteAppConfig::CONFIG.enableRewardInter && !mediation.CheckCanShowRewardedAd(false)) {
    if (mediation.CheckCanShowInterstititalAd()) {
      // The actions and texts are captured by value because the result arrives after this function
      // has returned.
      mediation.ShowInterstititalAd([success, fail, name, des](bool closed) {
        if (closed) {
          if (success) success();
          SendAdEvent("WatchVideoInter", name, des);
        } else if (fail) {
          fail();
        }
      });
    } else {
      // Here fail runs at once, before ShowVideoReward returns, unlike the callback paths.
      if (fail) fail();
      SendAdEvent("WatchVideoFail", name, des);
    }
    return;
  }
  mediation.ShowRewardedAd([success, fail, name, des](bool watched) {
    if (watched) {
      if (success) success();
      SendAdEvent("WatchVideoComplete", name, des);
    } else {
      if (fail) fail();
      SendAdEvent("WatchVideoFail", name, des);
    }
  });
}

bool AdsManager::CheckCanShowVideoReward() { return AdMediationManager::Instance().CheckCanShowRewardedAd(false); }

void AdsManager::ShowBanner() {
  if (PastTheFirstMinutes()) AdMediationManager::Instance().ShowBanner();
}

void AdsManager::HideBanner() { AdMediationManager::Instance().HideBanner(); }

void AdsManager::ApplicationPause(bool isPaused) { AdMediationManager::Instance().SetPaused(isPaused); }
