/*
 * Stands between the game's requests for ads and the installed ad kit. UseKit comes first, then
 * InitMediation, which registers this object as the kit's listener and starts a frame runner;
 * until the kit reports ready, loads and banner calls do nothing. Kit callbacks may come on any
 * thread, so they leave only flags, counters and reload times, and Update acts on these once a
 * frame: it creates the banner, loads ads and answers the game. Rewarded and interstitial shows
 * share one callback slot and one set of result flags, so a new request replaces the callback of a
 * pending one.
 */
#include "services/ads/ad_mediation_manager.h"

#include <algorithm>

#include "config/build_settings.h"
#include "content/frame_runner.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "foundation/app_utils.h"
#include "services/analytics/attribution_manager.h"

namespace {
int64_t NowMs() { return AppUtils::CurrentTimeMiliseconds(); }
// "Now" for a reload asked for from a callback: the next frame.
constexpr int64_t kAtOnce = 1;
}  // namespace

AdMediationManager& AdMediationManager::Instance() {
  static AdMediationManager manager;
  return manager;
}

// The previous kit is destroyed by the assignment, and the new one counts as not started until
// InitMediation runs and it reports ready.
void AdMediationManager::UseKit(std::unique_ptr<ads::IAdKit> kit) {
  kit_ = std::move(kit);
  initialised_ = false;
  kitReady_ = false;
}

// The wait doubles with each failure in a row: 1 gives 2 s, 3 gives 8 s, and from 6 on it stays at
// 64 s. The clamp also keeps the shift within a valid range.
int AdMediationManager::RetryDelaySeconds(int failures) { return 1 << std::clamp(failures, 0, 6); }

void AdMediationManager::InitMediation() {
  eng::LogInfo("AdMediationManager: the ad kit starts");
  if (!kit_) {
    eng::LogInfo("AdMediationManager: no ad kit; ads are not available");
    return;
  }
  initialised_ = true;
  // The listener is set before the kit starts, so no early callback is missed.
  kit_->SetListener(this);
  content::CreateFrameRunner("AdMediationManager", [] { Instance().Update(); });
  const AdMediationConfig& ids = RemoteAppConfig::CONFIG.maxConfig;
  // This may be called on another thread, so it only raises the flag; Update does the first loads
  // on its next pass.
  kit_->Initialise(ids.SDK_KEY, [this] { kitReady_ = true; });
}

void AdMediationManager::ShowBanner() {
  // A non-empty id shows that Update has already created the banner; before that there is nothing
  // to show or hide.
  if (kitReady_ && !bannerAdUnitId.empty()) kit_->ShowBanner(bannerAdUnitId);
}

void AdMediationManager::HideBanner() {
  if (kitReady_ && !bannerAdUnitId.empty()) kit_->HideBanner(bannerAdUnitId);
}

void AdMediationManager::LoadInterstitial() {
  if (kitReady_) kit_->LoadInterstitial(interstitialAdsId);
}

void AdMediationManager::LoadRewardedAd() {
  if (kitReady_) kit_->LoadRewarded(rewardedAdId);
}

bool AdMediationManager::CheckCanShowInterstititalAd() const {
  return kitReady_ && kit_->IsInterstitialReady(interstitialAdsId);
}

bool AdMediationManager::CheckCanShowRewardedAd(bool includeInter) const {
  if (!kitReady_) return false;
  // With includeInter a ready interstitial is good enough, for callers that can fall back on one.
  return kit_->IsRewardedReady(rewardedAdId) || (includeInter && CheckCanShowInterstititalAd());
}

void AdMediationManager::ShowRewardedAd(ResultCallback callback) {
  rewardCallback_ = std::move(callback);
  if (CheckCanShowRewardedAd(false)) {
    // Results left from an earlier show are cleared before the new one starts, or Update would
    // hand them to the new callback.
    rewardComplete = false;
    callRewardComplete = false;
    callRewardCancel = false;
    kit_->ShowRewarded(rewardedAdId);
    return;
  }
  eng::LogInfo("AdMediationManager: IsRewardedAdReady fail");
  // The slot is emptied before the call, so a callback that asks for another ad at once can store
  // its own without losing it.
  ResultCallback cb = std::move(rewardCallback_);
  rewardCallback_ = nullptr;
  if (cb) cb(false);
}

void AdMediationManager::ShowInterstititalAd(ResultCallback callback) {
  rewardCallback_ = std::move(callback);
  if (CheckCanShowInterstititalAd()) {
    rewardComplete = false;
    callRewardComplete = false;
    callRewardCancel = false;
    kit_->ShowInterstitial(interstitialAdsId);
    return;
  }
  eng::LogInfo("AdMediationManager: IsInterstitialReady fail");
  ResultCallback cb = std::move(rewardCallback_);
  rewardCallback_ = nullptr;
  // Unlike a missing rewarded ad, a missing interstitial answers true: no reward hangs on it, and
  // the caller carries on as if it had been shown.
  if (cb) cb(true);
}

void AdMediationManager::SetPaused(bool paused) {
  if (kit_) kit_->SetPaused(paused);
}

void AdMediationManager::Update() {
  if (!kit_) return;
  kit_->Tick();
  // The empty banner id marks the first frame after the kit became ready, so this block runs once.
  // Each id comes from the remote configuration, or from the build settings when that one is
  // empty.
  if (kitReady_ && bannerAdUnitId.empty()) {
    // The kit is ready: take the ids and create the banner and the first loads.
    const AdMediationConfig& ids = RemoteAppConfig::CONFIG.maxConfig;
    bannerAdUnitId = ids.AD_BANNER_ID.empty() ? build_settings::kAdBannerId : ids.AD_BANNER_ID;
    interstitialAdsId = ids.AD_INTER_ID.empty() ? build_settings::kAdInterId : ids.AD_INTER_ID;
    rewardedAdId = ids.AD_REWARD_ID.empty() ? build_settings::kAdRewardId : ids.AD_REWARD_ID;
    kit_->CreateBanner(bannerAdUnitId);
    LoadInterstitial();
    LoadRewardedAd();
  }
  const int64_t now = NowMs();
  // Callbacks can change these times meanwhile, so each is read once and both tests below see the
  // same value. 0 means no reload is planned, kAtOnce means now, and anything else is a clock time
  // in milliseconds.
  const int64_t inter = interReloadAtMs_, reward = rewardReloadAtMs_;
  if (inter != 0 && (inter == kAtOnce || now >= inter)) {
    // Cleared before the load, so a retry time set by a failure during that call is kept.
    interReloadAtMs_ = 0;
    LoadInterstitial();
  }
  if (reward != 0 && (reward == kAtOnce || now >= reward)) {
    rewardReloadAtMs_ = 0;
    LoadRewardedAd();
  }
  // exchange reads and clears the flag in one step, so a result is delivered once. A completed
  // show is looked at before a cancelled one.
  if (callRewardComplete.exchange(false)) Deliver(true);
  else if (callRewardCancel.exchange(false)) Deliver(false);
}

void AdMediationManager::Deliver(bool result) {
  ResultCallback cb = std::move(rewardCallback_);
  rewardCallback_ = nullptr;
  if (cb) cb(result);
}

// --- kit callbacks: flags and counters only --------------------------------------

void AdMediationManager::OnInterstitialLoaded() {
  // A successful load ends the run of failures, so the next failure waits 2 s again.
  retryAttempt = 0;
  AttributionManager::Log("af_inters_api_called");
}

void AdMediationManager::OnInterstitialLoadFailed(int code, const std::string& message) {
  eng::LogInfo("OnInterstitialLoadFailedEvent: Code=" + std::to_string(code) + ", Message=" + message);
  const int failures = ++retryAttempt;
  // The first failure plans a reload 2000 ms from now, the third in a row 8000 ms; Update does the
  // loading when the time has come.
  interReloadAtMs_ = NowMs() + RetryDelaySeconds(failures) * 1000LL;
}

void AdMediationManager::OnInterstitialDisplayed() { AttributionManager::Log("af_inters_displayed"); }

void AdMediationManager::OnInterstitialHidden() {
  // An interstitial has no reward step, so closing it is already the completed result.
  rewardComplete = true;
  callRewardComplete = true;
  interReloadAtMs_ = kAtOnce;
}

void AdMediationManager::OnInterstitialDisplayFailed(int, const std::string&) { interReloadAtMs_ = kAtOnce; }

void AdMediationManager::OnRewardedLoaded() {
  retryAttempt2 = 0;
  AttributionManager::Log("af_rewarded_api_called");
}

void AdMediationManager::OnRewardedLoadFailed(int code, const std::string& message) {
  eng::LogInfo("OnRewardedAdLoadFailedEvent: Code=" + std::to_string(code) + ", Message=" + message);
  const int failures = ++retryAttempt2;
  rewardReloadAtMs_ = NowMs() + RetryDelaySeconds(failures) * 1000LL;
}

void AdMediationManager::OnRewardedDisplayed() { AttributionManager::Log("af_rewarded_ad_displayed"); }

void AdMediationManager::OnRewardedHidden() {
  // The outcome is settled when the ad closes: true if OnRewardReceived came before, false if the
  // player left early.
  if (rewardComplete) callRewardComplete = true;
  else callRewardCancel = true;
  rewardReloadAtMs_ = kAtOnce;
}

void AdMediationManager::OnRewardedDisplayFailed(int, const std::string&) {
  // No show happened: the pending request answers "no reward".
  callRewardCancel = true;
  rewardReloadAtMs_ = kAtOnce;
}

// Only noted here; the game gets its answer after the ad is hidden, not while it still covers the
// screen.
void AdMediationManager::OnRewardReceived() { rewardComplete = true; }

void AdMediationManager::ResetForTests() {
  // The manager is a single static object that lives as long as the process, so its state has to
  // be put back by hand between tests.
  AdMediationManager& m = Instance();
  m.kit_.reset();
  m.rewardCallback_ = nullptr;
  m.initialised_ = false;
  m.kitReady_ = false;
  m.bannerAdUnitId.clear();
  m.interstitialAdsId.clear();
  m.rewardedAdId.clear();
  m.retryAttempt = 0;
  m.retryAttempt2 = 0;
  m.rewardComplete = false;
  m.callRewardComplete = false;
  m.callRewardCancel = false;
  m.interReloadAtMs_ = 0;
  m.rewardReloadAtMs_ = 0;
}
