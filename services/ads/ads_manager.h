// AdsManager: the ads facade the game calls. It applies the pacing rules
// (nothing in the first 120 seconds after the first start, at most one
// interstitial per `timeBetweenShowAdsSecond`, none until the player has
// passed level `lastLevelUnlockToShowInter`) and reports every outcome to
// the server's log stream ("CS_LOG_EVENT"), to analytics and to attribution.
// Rewarded videos are never paced: the player asked for them.
#pragma once

#include <functional>
#include <string>

class AdsManager {
 public:
  AdsManager() = delete;
  using Action = std::function<void()>;

  /// Seconds since 1970 UTC of the last interstitial shown (0: none yet).
  static inline int lastTimeShowInterSecond = 0;

  static void InitAds();
  static void ShowInterstitial(const std::string& where);
  /// Exactly one of `success` and `fail` runs (either may be empty).
  static void ShowVideoReward(Action success, Action fail, const std::string& name, const std::string& des);
  static bool CheckCanShowVideoReward();
  static bool CheckCanShowRewardInter() { return false; }
  static void ShowRewardInter(Action, Action, const std::string&, const std::string&) {}
  static void ShowBanner();
  static void HideBanner();
  /// The application went to the background or came back: a showing ad pauses.
  static void ApplicationPause(bool isPaused);

  /// Whether the first-start and level rules allow banners and interstitials now.
  static bool PastTheFirstMinutes();
};
