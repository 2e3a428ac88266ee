// The "not available" defaults of the dialog services and their holders.
#include "ui/dialog_services.h"

#include "foundation/app_utils.h"
#include "foundation/network_behaviour.h"
#include "progress/cs_log_event.h"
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

class NoAds : public IDialogAds {
 public:
  void ShowInterstitial(const std::string&) override {}
  bool CanShowRewardedVideo() override { return false; }
  void ShowRewardedVideo(const std::string&, const std::string&, std::function<void()>,
                         std::function<void()> onFailure) override {
    if (onFailure) onFailure();
  }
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
Slot<IDialogAds, NoAds>& AdsSlot() {
  static Slot<IDialogAds, NoAds> slot;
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
