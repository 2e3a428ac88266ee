// AdMediationManager: the one object (kept for the whole run) that talks to
// the ad kit: it keeps an interstitial and a rewarded video loaded, reloads
// after a failure with a back-off of 2^min(6, failures) seconds, and turns
// the kit's callbacks, which may come on the kit's own threads and only set
// flags, into one result per show, delivered on the main thread by Update.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_kit.h"

class AdMediationManager : public ads::IAdKitListener {
 public:
  using ResultCallback = std::function<void(bool)>;

  static AdMediationManager& Instance();
  /// The kit to use from the next InitMediation (tests; the game's house kit otherwise).
  void UseKit(std::unique_ptr<ads::IAdKit> kit);
  ads::IAdKit* kit() { return kit_.get(); }

  void InitMediation();
  bool Initialised() const { return initialised_; }
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void ShowInterstititalAd(ResultCallback callback);
  bool CheckCanShowInterstititalAd() const;
  void LoadRewardedAd();
  void ShowRewardedAd(ResultCallback callback);
  bool CheckCanShowRewardedAd(bool includeInter) const;
  void SetPaused(bool paused);

  /// Main thread, once a frame: scheduled reloads, then at most one result.
  void Update();

  /// Seconds before the next load after `failures` failures in a row.
  static int RetryDelaySeconds(int failures);

  std::string bannerAdUnitId, interstitialAdsId, rewardedAdId;
  std::atomic<int> retryAttempt{0}, retryAttempt2{0};
  std::atomic<bool> rewardComplete{false}, callRewardComplete{false}, callRewardCancel{false};

  /// Tests: no kit, nothing pending.
  static void ResetForTests();

  // --- kit callbacks (any thread) -------------------------------------------------
  void OnInterstitialLoaded() override;
  void OnInterstitialLoadFailed(int code, const std::string& message) override;
  void OnInterstitialDisplayed() override;
  void OnInterstitialClicked() override {}
  void OnInterstitialHidden() override;
  void OnInterstitialDisplayFailed(int code, const std::string& message) override;
  void OnRewardedLoaded() override;
  void OnRewardedLoadFailed(int code, const std::string& message) override;
  void OnRewardedDisplayed() override;
  void OnRewardedClicked() override {}
  void OnRewardedRevenue() override {}
  void OnRewardedHidden() override;
  void OnRewardedDisplayFailed(int code, const std::string& message) override;
  void OnRewardReceived() override;

 private:
  void Deliver(bool result);

  std::unique_ptr<ads::IAdKit> kit_;
  ResultCallback rewardCallback_;
  bool initialised_ = false;
  std::atomic<bool> kitReady_{false};
  // Reloads asked for by the callbacks, done by Update: at this wall time (ms), 0 for none.
  std::atomic<int64_t> interReloadAtMs_{0}, rewardReloadAtMs_{0};
};
