// RemoteServiceManager's remote-configuration side: the kit's start and the
// fetch at start-up, its completion applied on the main thread.
#include <memory>

#include "config/build_settings.h"
#include "content/frame_runner.h"
#include "content/remote/remote_config_kit.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "foundation/constant.h"
#include "services/analytics/analytics_kit.h"
#include "services/analytics/remote_service_manager.h"

namespace {

struct ServiceState {
  std::unique_ptr<content::RemoteConfigKit> kit;
  bool initialized = false;
};

ServiceState& State() {
  static ServiceState state;
  return state;
}

}  // namespace

void RemoteServiceManager::ConfigureKit(const std::string& url, const content::HttpOptions& http) {
  State().kit = std::make_unique<content::RemoteConfigKit>(content::RemoteConfigKit::Settings{url, http});
}

content::RemoteConfigKit& RemoteServiceManager::Kit() {
  ServiceState& s = State();
  if (!s.kit) ConfigureKit(build_settings::kRemoteConfigUrl, content::HttpOptions{});
  return *s.kit;
}

void RemoteServiceManager::InitService() {
  ServiceState& s = State();
  content::RemoteConfigKit& kit = Kit();
  const std::string result = kit.CheckDependencies();
  if (result != "available") {
    s.initialized = false;
    eng::LogError("RemoteServiceManager: Could not resolve all dependencies: " + result);
    return;
  }
  s.initialized = true;
  // The kit has started: from now on events go to the collector, when there is one.
  if (AnalyticsKit::Configured())
    SetStarted([](const std::string& name, const Params& params) { AnalyticsKit::Send("analytics", name, params); });
  EventLogin();
  InitRemoteConfig();
}

bool RemoteServiceManager::Initialized() { return State().initialized; }

void RemoteServiceManager::InitRemoteConfig() {
  if (!Constant::LOAD_REMOTE_CONFIG) return;
  // Made only for a fetch, so that a run without one has no extra object.
  content::CreateFrameRunner("RemoteServiceManager", [] {
    if (State().kit) State().kit->Tick();
  });
  Kit().Fetch(0, [](bool success) {
    eng::LogInfo(std::string("RemoteServiceManager: fetch ") + (success ? "completed" : "failed"));
    RemoteAppConfig::LoadConfigFromRemote(Kit());
  });
}

int RemoteServiceManager::GetIntValueConfig(const std::string& key, int def) {
  return Kit().GetIntValueConfig(key, def);
}

std::string RemoteServiceManager::GetStringValueConfig(const std::string& key, const std::string& def) {
  return Kit().GetStringValueConfig(key, def);
}

void RemoteServiceManager::EventLogin() { LogNamed("login"); }

void RemoteServiceManager::ResetServiceForTests() {
  State().kit.reset();
  State().initialized = false;
}
