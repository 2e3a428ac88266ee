// IAdKit: what the mediation manager needs of an ad kit: start it, load and
// show interstitials and rewarded videos by ad-unit id, a bottom banner, and
// a pause while the application is in the background. A kit may answer on
// any thread; its listener only sets flags and counters (AdMediationManager).
// Our house-ads kit is one (house/house_ad_kit.h); a vendor's can replace it.
#pragma once

#include <functional>
#include <string>

namespace ads {

class IAdKitListener {
 public:
  virtual ~IAdKitListener() = default;
  virtual void OnInterstitialLoaded() = 0;
  virtual void OnInterstitialLoadFailed(int code, const std::string& message) = 0;
  virtual void OnInterstitialDisplayed() = 0;
  virtual void OnInterstitialClicked() = 0;
  virtual void OnInterstitialHidden() = 0;
  virtual void OnInterstitialDisplayFailed(int code, const std::string& message) = 0;
  virtual void OnRewardedLoaded() = 0;
  virtual void OnRewardedLoadFailed(int code, const std::string& message) = 0;
  virtual void OnRewardedDisplayed() = 0;
  virtual void OnRewardedClicked() = 0;
  virtual void OnRewardedRevenue() = 0;
  virtual void OnRewardedHidden() = 0;
  virtual void OnRewardedDisplayFailed(int code, const std::string& message) = 0;
  virtual void OnRewardReceived() = 0;
};

class IAdKit {
 public:
  virtual ~IAdKit() = default;
  /// Starts the kit; `initialised` is called once it can load ads.
  virtual void Initialise(const std::string& sdkKey, std::function<void()> initialised) = 0;
  virtual void SetListener(IAdKitListener* listener) = 0;
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewarded(const std::string& adUnitId) = 0;
  /// The application went to the background (true) or came back.
  virtual void SetPaused(bool paused) = 0;
  /// Main thread, once a frame.
  virtual void Tick() {}
};

}  // namespace ads
