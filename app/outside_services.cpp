/*
 * Passes the addresses from the command line to the analytics and ad kits, and shuts both down
 * again in the destructor. The object has no state of its own: the settings go to process-wide
 * services, so its lifetime marks the span in which they may be used.
 */
#include "app/outside_services.h"

#include <memory>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/user_folders.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/house/house_ad_kit.h"
#include "services/analytics/analytics_kit.h"
#include "ui/dialog_services.h"

namespace app {
namespace {

// The game's own folder under an XDG base folder; "" without a home.
std::string UserFolder(const char* variable, const char* underHome, const eng::EngineConfig& config) {
  const std::string base = eng::XdgFolder(variable, underHome);
  return base.empty() ? "" : base + "/" + config.appFolderName;
}

}  // namespace

OutsideServices::OutsideServices(const Options& o, const eng::EngineConfig& config) {
  if (!o.analyticsUrl.empty()) {
    analytics::AnalyticsCollector::Settings s;
    s.url = o.analyticsUrl;
    // A run whose store is in memory keeps nothing on disk either.
    const std::string data = UserFolder("XDG_DATA_HOME", ".local/share", config);
    // Without a data folder, queueFile keeps its default.
    if (config.prefsPath != ":memory:" && !data.empty()) s.queueFile = data + "/analytics_queue.jsonl";
    AnalyticsKit::Configure(s);
  }
  if (!o.promotionsUrl.empty()) {
    ads::HouseAdKit::Settings s;
    s.listUrl = o.promotionsUrl;
    s.cacheDir = UserFolder("XDG_CACHE_HOME", ".cache", config) + "/promotions";
    // The link service is looked up when a link is opened, not while the kit is being made.
    s.openLink = [](const std::string& url) { DialogServices::Links().OpenUrl(url); };
    AdMediationManager::Instance().UseKit(std::make_unique<ads::HouseAdKit>(s));
  }
}

OutsideServices::~OutsideServices() {
  // Both calls run even when no address was given and no kit was made.
  AdMediationManager::ResetForTests();
  AnalyticsKit::Shutdown();
}

}  // namespace app
