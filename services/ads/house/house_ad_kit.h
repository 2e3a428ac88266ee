// HouseAdKit: our ad kit, showing the studio's own promotions. At start it
// fetches the promotion list from the game server and each promotion's
// pictures into a cache folder (a picture already cached is not fetched
// again); a promotion is ready once all its pictures are. Interstitials show
// a promotion full screen with a close button after `closeAfterSeconds`;
// rewarded "videos" play its pictures for `rewardSeconds` and earn the
// reward only when they ran to the end; "skip" earns nothing. With no
// promotion ready every load fails, so that the game sees "not available".
// A list that does not parse and a picture that fails are logged once.
// Everything runs on the main thread; downloads on the HTTP client's workers.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/net/http_client.h"
#include "services/ads/ad_kit.h"
#include "services/ads/house/promotion_list.h"

namespace ads {

class HouseAdView;

class HouseAdKit : public IAdKit {
 public:
  struct Settings {
    std::string listUrl;   ///< e.g. "http://127.0.0.1:8558/promotions"; "" shows nothing
    std::string cacheDir;  ///< where pictures are kept between runs
    float closeAfterSeconds = 5;  ///< an interstitial's close button appears after this
    float rewardSeconds = 15;     ///< a rewarded promotion plays at least this long
    content::HttpOptions http;
    /// Opens a promotion's link (the system browser); empty: only logged.
    std::function<void(const std::string&)> openLink;
  };

  explicit HouseAdKit(Settings settings);
  ~HouseAdKit() override;

  void Initialise(const std::string& sdkKey, std::function<void()> initialised) override;
  void SetListener(IAdKitListener* listener) override { listener_ = listener; }
  void CreateBanner(const std::string&) override {}
  void ShowBanner(const std::string&) override;
  void HideBanner(const std::string&) override;
  void LoadInterstitial(const std::string&) override { Load(false); }
  bool IsInterstitialReady(const std::string&) const override { return interLoaded_ && !showing_; }
  void ShowInterstitial(const std::string&) override { Show(false); }
  void LoadRewarded(const std::string&) override { Load(true); }
  bool IsRewardedReady(const std::string&) const override { return rewardLoaded_ && !showing_; }
  void ShowRewarded(const std::string&) override { Show(true); }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Tick() override;

  /// Promotions whose pictures are all cached.
  size_t ReadyCount() const;
  /// The view of the ad showing, or nullptr (tests press its buttons).
  HouseAdView* showing() const { return view_.get(); }
  /// Seconds the showing ad has been watched (not counting pauses).
  float watchedSeconds() const { return watched_; }
  /// The path the sprite cache reads a promotion's picture by.
  std::string PicturePath(const Promotion& p, size_t index) const;
  /// The same: the player pressed close or skip (a test, or the view's buttons).
  void Close();
  void Skip();

 private:
  void Load(bool rewarded);
  void Show(bool rewarded);
  void OnList(content::HttpRequest& request);
  void FetchPictures();
  void Finish(bool rewarded);
  std::string CacheFile(const Promotion& p, size_t index) const;
  std::string PictureUrl(const std::string& name) const;
  std::vector<const Promotion*> Ready() const;

  Settings settings_;
  IAdKitListener* listener_ = nullptr;
  std::function<void()> initialised_;
  std::unique_ptr<content::HttpClient> http_;
  std::shared_ptr<content::HttpRequest> listRequest_;
  struct PictureFetch {
    size_t promotion;
    size_t index;
    std::shared_ptr<content::HttpRequest> request;
  };
  std::vector<PictureFetch> fetches_;
  std::vector<Promotion> promotions_;
  std::vector<bool> failed_;  ///< per promotion: a picture could not be had
  bool listDone_ = false;
  bool wantInter_ = false, wantReward_ = false;  ///< loads asked for before the list came
  bool interLoaded_ = false, rewardLoaded_ = false;
  bool showing_ = false, showingRewarded_ = false, earned_ = false, paused_ = false;
  float watched_ = 0;
  int64_t lastTickMs_ = 0;
  const Promotion* current_ = nullptr;
  std::unique_ptr<HouseAdView> view_;
  std::deque<std::function<void()>> callbacks_;  ///< answered on the next tick, as a kit would
  std::mt19937 random_;
};

}  // namespace ads
