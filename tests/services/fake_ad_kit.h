// An ad kit whose fill the test decides: it answers loads from its flags and
// plays shows out only when the test says how they end, through the same
// listener calls a real kit makes.
#pragma once

#include <string>
#include <vector>

#include "services/ads/ad_kit.h"

namespace services_test {

// Loads answer from inside the call, and a show reports only that it was displayed; the test ends
// it by calling the listener itself. SetListener must come before a load or a show, because the
// listener is used without a check.
class FakeAdKit : public ads::IAdKit {
 public:
  // Read at the next load. Changing a flag does not touch an ad that is already ready.
  bool interFill = true, rewardFill = true;
  bool interReady = false, rewardReady = false;
  std::vector<std::string> calls;
  ads::IAdKitListener* listener = nullptr;

  void Initialise(const std::string&, std::function<void()> done) override { done(); }
  void SetListener(ads::IAdKitListener* l) override { listener = l; }
  void CreateBanner(const std::string&) override { calls.push_back("CreateBanner"); }
  void ShowBanner(const std::string&) override { calls.push_back("ShowBanner"); }
  void HideBanner(const std::string&) override { calls.push_back("HideBanner"); }
  void LoadInterstitial(const std::string&) override {
    calls.push_back("LoadInterstitial");
    // Set before the listener is told, so a listener that asks for readiness inside its callback
    // gets the new answer. A load without fill also clears an earlier ready ad.
    interReady = interFill;
    if (interFill) listener->OnInterstitialLoaded();
    else listener->OnInterstitialLoadFailed(204, "no fill");
  }
  bool IsInterstitialReady(const std::string&) const override { return interReady; }
  void ShowInterstitial(const std::string&) override {
    calls.push_back("ShowInterstitial");
    // One load is good for one show: the ad is used up before the listener hears that it is
    // displayed.
    interReady = false;
    listener->OnInterstitialDisplayed();
  }
  void LoadRewarded(const std::string&) override {
    calls.push_back("LoadRewarded");
    rewardReady = rewardFill;
    if (rewardFill) listener->OnRewardedLoaded();
    else listener->OnRewardedLoadFailed(204, "no fill");
  }
  bool IsRewardedReady(const std::string&) const override { return rewardReady; }
  void ShowRewarded(const std::string&) override {
    calls.push_back("ShowRewarded");
    rewardReady = false;
    listener->OnRewardedDisplayed();
  }
  void SetPaused(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }

  // Matches whole names, so "ShowBanner" does not count "HideBanner".
  size_t Count(const std::string& call) const {
    size_t n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

}  // namespace services_test
