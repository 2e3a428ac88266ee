/*
 * Downloads the promotions and plays them as ads, driven by Tick once per frame. The list request
 * leads to one fetch per uncached picture, and loads asked for meanwhile are held as flags until
 * the last fetch has ended. Load answers are queued in callbacks_ and run at the end of a Tick,
 * while displayed, clicked, reward and hidden events go to the listener directly. Tick also
 * advances the clock of the showing ad, on which the close button and the reward both depend.
 * Pointers and indices into promotions_ are held elsewhere, so the vector must not change once the
 * list is in.
 */
#include "services/ads/house/house_ad_kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/data_path.h"
#include "engine/core/log.h"
#include "foundation/app_utils.h"
#include "services/ads/house/house_ad_view.h"

namespace ads {
namespace {

constexpr int kNoFill = 204;
// The list and each picture: anything larger is refused as an error.
constexpr size_t kMaxDownloadBytes = 4u << 20;
constexpr const char* kMount = "@promotions";

bool Address(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

// An address ending in "/art/cat.png" gives "cat.png"; a plain name is returned as it is.
std::string FileName(const std::string& name) { return Address(name) ? name.substr(name.rfind('/') + 1) : name; }

}  // namespace

// The minimum lets the caller lower the download limit but not raise it. The mount ties kMount to
// the cache folder, which PicturePath relies on.
HouseAdKit::HouseAdKit(Settings settings) : settings_(std::move(settings)), random_(std::random_device{}()) {
  settings_.http.maxBytes = std::min(settings_.http.maxBytes, kMaxDownloadBytes);
  eng::MountDataFolder(kMount, settings_.cacheDir);
}

HouseAdKit::~HouseAdKit() = default;

// The callback is queued even when there is nothing to fetch, so the caller is never called back
// from inside Initialise but from a later Tick.
void HouseAdKit::Initialise(const std::string&, std::function<void()> initialised) {
  initialised_ = std::move(initialised);
  if (settings_.listUrl.empty()) {
    // With no list to wait for, loads can be answered straight away, and they fail because no
    // promotion is ready.
    listDone_ = true;
    callbacks_.push_back([this] {
      if (initialised_) initialised_();
    });
    return;
  }
  http_ = std::make_unique<content::HttpClient>(2);
  listRequest_ = http_->Get(settings_.listUrl, settings_.http);
  // Ready to take loads at once; they are answered when the pictures are in.
  callbacks_.push_back([this] {
    if (initialised_) initialised_();
  });
}

std::string HouseAdKit::PictureUrl(const std::string& name) const {
  return Address(name) ? name : settings_.listUrl + "/pictures/" + name;
}

// The place on disk where Tick writes a picture. PicturePath names the same file through the
// mount, so the two must build the rest of the path alike.
std::string HouseAdKit::CacheFile(const Promotion& p, size_t index) const {
  return settings_.cacheDir + "/" + p.id + "/" + FileName(p.pictures[index]);
}

std::string HouseAdKit::PicturePath(const Promotion& p, size_t index) const {
  return std::string(kMount) + "/" + p.id + "/" + FileName(p.pictures[index]);
}

void HouseAdKit::OnList(content::HttpRequest& request) {
  // Set before the checks, because each early return below must still release the loads that wait
  // for the list.
  listDone_ = true;
  if (!request.error().empty() || request.status() != 200) {
    eng::LogWarning("HouseAdKit: no promotions: the list at " + settings_.listUrl + " could not be fetched (" +
                    (request.error().empty() ? "HTTP " + std::to_string(request.status()) : request.error()) + ")");
    return;
  }
  PromotionList list = ParsePromotionList(request.body());
  if (!list.error.empty()) {
    eng::LogWarning("HouseAdKit: no promotions: the list does not parse (" + list.error + ")");
    return;
  }
  for (const std::string& problem : list.problems) eng::LogWarning("HouseAdKit: a promotion is left out: " + problem);
  promotions_ = std::move(list.promotions);
  // Runs parallel to promotions_: the same index means the same promotion, as it does in
  // PictureFetch.
  failed_.assign(promotions_.size(), false);
  FetchPictures();
}

void HouseAdKit::FetchPictures() {
  for (size_t p = 0; p < promotions_.size(); ++p)
    for (size_t i = 0; i < promotions_[p].pictures.size(); ++i) {
      // With an error code the check does not throw; a file that cannot be examined counts as not
      // cached and is fetched.
      std::error_code ec;
      if (std::filesystem::is_regular_file(CacheFile(promotions_[p], i), ec)) continue;
      fetches_.push_back({p, i, http_->Get(PictureUrl(promotions_[p].pictures[i]), settings_.http)});
    }
}

// Leaves out a promotion with a failed picture or with a fetch still running. The order of the
// list is kept, so front() is the earliest ready entry.
std::vector<const Promotion*> HouseAdKit::Ready() const {
  std::vector<const Promotion*> ready;
  for (size_t p = 0; p < promotions_.size(); ++p) {
    if (failed_[p]) continue;
    bool waiting = false;
    for (const PictureFetch& f : fetches_) waiting |= f.promotion == p;
    if (!waiting) ready.push_back(&promotions_[p]);
  }
  return ready;
}

size_t HouseAdKit::ReadyCount() const { return Ready().size(); }

void HouseAdKit::Load(bool rewarded) {
  // Before the list and its pictures are in, the answer waits for them.
  if (!listDone_ || !fetches_.empty()) {
    (rewarded ? wantReward_ : wantInter_) = true;
    return;
  }
  // Settled now, together with the loaded flag; the listener hears of it when the queue is run.
  const bool any = !Ready().empty();
  (rewarded ? rewardLoaded_ : interLoaded_) = any;
  callbacks_.push_back([this, rewarded, any] {
    if (!listener_) return;
    if (rewarded) {
      if (any) listener_->OnRewardedLoaded();
      else listener_->OnRewardedLoadFailed(kNoFill, "no promotion ready");
    } else {
      if (any) listener_->OnInterstitialLoaded();
      else listener_->OnInterstitialLoadFailed(kNoFill, "no promotion ready");
    }
  });
}

// Uses up the loaded flag, so each show needs a load of its own. A refused show leaves the flags
// alone and queues a display failure; an accepted one reports the display before returning.
void HouseAdKit::Show(bool rewarded) {
  const std::vector<const Promotion*> ready = Ready();
  const bool loaded = rewarded ? rewardLoaded_ : interLoaded_;
  if (showing_ || !loaded || ready.empty()) {
    callbacks_.push_back([this, rewarded] {
      if (!listener_) return;
      if (rewarded) listener_->OnRewardedDisplayFailed(-1, "nothing loaded");
      else listener_->OnInterstitialDisplayFailed(-1, "nothing loaded");
    });
    return;
  }
  (rewarded ? rewardLoaded_ : interLoaded_) = false;
  current_ = PickByWeight(ready, std::uniform_real_distribution<double>(0, 1)(random_));
  showing_ = true;
  showingRewarded_ = rewarded;
  earned_ = false;
  watched_ = 0;
  // The clock starts here, so the first Tick adds only the time since this call.
  lastTickMs_ = AppUtils::CurrentTimeMiliseconds();
  HouseAdView::Content content{current_->title, {}};
  // The view gets mount paths, not disk paths, since it reads pictures through the sprite cache.
  for (size_t i = 0; i < current_->pictures.size(); ++i) content.pictures.push_back(PicturePath(*current_, i));
  const std::string link = current_->link;
  view_ = std::make_unique<HouseAdView>(
      content, rewarded, [this] { Close(); }, [this] { Skip(); },
      [this, link] {
        if (settings_.openLink) settings_.openLink(link);
        else eng::LogInfo("HouseAdKit: open " + link);
        if (listener_) showingRewarded_ ? listener_->OnRewardedClicked() : listener_->OnInterstitialClicked();
      });
  view_->Show(0, rewarded ? settings_.rewardSeconds : settings_.closeAfterSeconds, false);
  if (listener_) rewarded ? listener_->OnRewardedDisplayed() : listener_->OnInterstitialDisplayed();
}

// watched_ moves only in Tick, which also grants the reward at the same length. With a positive
// length, a rewarded ad that gets past this check has therefore already sent OnRewardReceived.
void HouseAdKit::Close() {
  if (!showing_) return;
  const float length = showingRewarded_ ? settings_.rewardSeconds : settings_.closeAfterSeconds;
  if (watched_ < length) return;  // the button is not there yet
  Finish(showingRewarded_);
}

// Ignored for interstitials and once the reward is earned; from then on only Close ends the ad.
void HouseAdKit::Skip() {
  if (showing_ && showingRewarded_ && !earned_) Finish(true);
}

// Whether the reward was earned the mediation manager knows from OnRewardReceived.
void HouseAdKit::Finish(bool rewarded) {
  // Cleared before the listener is told, so that a new ad can be shown from within its hidden
  // callback.
  showing_ = false;
  current_ = nullptr;
  // The view goes at the end of this frame; its buttons may be calling us now.
  view_.reset();
  if (!listener_) return;
  if (rewarded) listener_->OnRewardedHidden();
  else listener_->OnInterstitialHidden();
}

void HouseAdKit::ShowBanner(const std::string&) {
  const std::vector<const Promotion*> ready = Ready();
  if (ready.empty()) return;
  const Promotion* p = ready.front();
  HouseAdView::ShowBanner(p->title, PicturePath(*p, 0));
}

void HouseAdKit::HideBanner(const std::string&) { HouseAdView::HideBanner(); }

void HouseAdKit::Tick() {
  if (listRequest_ && listRequest_->finished()) {
    // Taken out of the member first, so the list is handled exactly once.
    std::shared_ptr<content::HttpRequest> request = std::move(listRequest_);
    listRequest_.reset();
    OnList(*request);
  }
  for (auto it = fetches_.begin(); it != fetches_.end();) {
    if (!it->request->finished()) {
      ++it;
      continue;
    }
    Promotion& p = promotions_[it->promotion];
    const content::HttpRequest& r = *it->request;
    const std::string file = CacheFile(p, it->index);
    // An empty body counts as a failure even with status 200.
    bool ok = r.error().empty() && r.status() == 200 && !r.body().empty();
    if (ok) {
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
      // Written under a temporary name and then renamed. A write cut short would otherwise leave a
      // partial file that FetchPictures takes for a cached picture on the next start. The stream
      // is a temporary object, so it is closed before the rename.
      const std::string temp = file + ".part";
      std::ofstream(temp, std::ios::binary).write(r.body().data(), static_cast<std::streamsize>(r.body().size()));
      std::filesystem::rename(temp, file, ec);
      ok = !ec;
    }
    // Several pictures of one promotion may fail, but only the first failure is logged.
    if (!ok && !failed_[it->promotion]) {
      failed_[it->promotion] = true;
      eng::LogWarning("HouseAdKit: promotion " + p.id + " is left out: its picture " + p.pictures[it->index] +
                      " could not be fetched (" + (r.error().empty() ? "HTTP " + std::to_string(r.status()) : r.error()) +
                      ")");
    }
    it = fetches_.erase(it);
  }
  // Runs after the fetches are handled and before the queue is run, so a waiting load is answered
  // in the same Tick that ends the last download. Repeated loads of one kind share a single
  // answer.
  if (listDone_ && fetches_.empty()) {
    if (wantInter_) Load(false);
    if (wantReward_) Load(true);
    wantInter_ = wantReward_ = false;
  }
  // The showing ad's clock, stopped while the application is paused.
  if (showing_) {
    const int64_t now = AppUtils::CurrentTimeMiliseconds();
    if (!paused_) watched_ += static_cast<float>(now - lastTickMs_) / 1000.f;
    // Updated while paused too. Otherwise the first Tick after a 10 second pause would add those
    // 10 seconds to watched_.
    lastTickMs_ = now;
    const float length = showingRewarded_ ? settings_.rewardSeconds : settings_.closeAfterSeconds;
    if (showingRewarded_ && !earned_ && watched_ >= length) {
      earned_ = true;
      if (listener_) listener_->OnRewardReceived();
    }
    if (view_) view_->Show(watched_, length, watched_ >= length);
  }
  std::deque<std::function<void()>> due;
  // Swapped out first, because a callback may queue another one. That would disturb the loop over
  // the deque; this way it waits for the next Tick.
  due.swap(callbacks_);
  for (auto& cb : due) cb();
}

}  // namespace ads
