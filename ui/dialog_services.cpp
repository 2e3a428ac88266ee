// The "not available" defaults of the dialog services and their holders.
#include "ui/dialog_services.h"

#include "foundation/app_utils.h"
#include "foundation/network_behaviour.h"
#include "progress/cs_log_event.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/remote_service_manager.h"

namespace {

// Views and clicks go to the realtime server as log events; without a
// connection the sending side drops them.
class ServerLogEvents : public IDialogServerLog {
 public:
  void LogView(const std::string& view) override { NetworkBehaviour::Send(CSLogEvent::InView(view)); }
  void LogClick(const std::string& view, const std::string& button) override {
    NetworkBehaviour::Send(CSLogEvent::ClickView(view, button));
  }
};

// The analytics service kit logs nothing until it has started.
class RemoteAnalytics : public IDialogAnalytics {
 public:
  void LogEvent(const std::string& name, const Params& params) override { RemoteServiceManager::LogNamed(name, params); }
};

// The ads layer: its pacing, its reports and whatever kit it runs. Without a
// kit, or with nothing to show, nothing can be shown and a rewarded video
// request fails at once.
class AdsLayer : public IDialogAds {
 public:
  void ShowInterstitial(const std::string& placement) override { AdsManager::ShowInterstitial(placement); }
  bool CanShowRewardedVideo() override { return AdsManager::CheckCanShowVideoReward(); }
  void ShowRewardedVideo(const std::string& placement, const std::string& description, std::function<void()> onSuccess,
                         std::function<void()> onFailure) override {
    AdsManager::ShowVideoReward(std::move(onSuccess), std::move(onFailure), placement, description);
  }
  void HideBanner() override { AdsManager::HideBanner(); }
};

class LoggedLinks : public IDialogLinks {
 public:
  void OpenUrl(const std::string& url) override { AppUtils::Log("DialogLinks: open " + url); }
};

template <class Interface, class Default>
struct Slot {
  std::shared_ptr<Interface> installed;
  Interface& Get() {
    static Default fallback;
    return installed ? *installed : fallback;
  }
};

Slot<IDialogServerLog, ServerLogEvents>& ServerLogSlot() {
  static Slot<IDialogServerLog, ServerLogEvents> slot;
  return slot;
}
Slot<IDialogAnalytics, RemoteAnalytics>& AnalyticsSlot() {
  static Slot<IDialogAnalytics, RemoteAnalytics> slot;
  return slot;
}
Slot<IDialogAds, AdsLayer>& AdsSlot() {
  static Slot<IDialogAds, AdsLayer> slot;
  return slot;
}
Slot<IDialogLinks, LoggedLinks>& LinksSlot() {
  static Slot<IDialogLinks, LoggedLinks> slot;
  return slot;
}

}  // namespace

IDialogServerLog& DialogServices::ServerLog() { return ServerLogSlot().Get(); }
IDialogAnalytics& DialogServices::Analytics() { return AnalyticsSlot().Get(); }
IDialogAds& DialogServices::Ads() { return AdsSlot().Get(); }
IDialogLinks& DialogServices::Links() { return LinksSlot().Get(); }

void DialogServices::SetServerLog(std::shared_ptr<IDialogServerLog> log) { ServerLogSlot().installed = std::move(log); }
void DialogServices::SetAnalytics(std::shared_ptr<IDialogAnalytics> a) { AnalyticsSlot().installed = std::move(a); }
void DialogServices::SetAds(std::shared_ptr<IDialogAds> ads) { AdsSlot().installed = std::move(ads); }
void DialogServices::SetLinks(std::shared_ptr<IDialogLinks> links) { LinksSlot().installed = std::move(links); }

void DialogServices::ResetAll() {
  SetServerLog(nullptr);
  SetAnalytics(nullptr);
  SetAds(nullptr);
  SetLinks(nullptr);
}
