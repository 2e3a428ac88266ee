// RemoteServiceManager: the remote-configuration and analytics service kit's
// front. InitService checks the kit and, once it is available, fetches the
// remote configuration (remote_config_service.cpp). Analytics events
// are named by a mode prefix ("" in normal mode, "C_" in a challenge, "N_"
// with no mode) and a base name, and carry integer parameters. Nothing is
// logged, or queued, while analytics logging is off or until the service kit
// reports a successful start by installing its sink.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {
class RemoteConfigKit;
struct HttpOptions;
}

class RemoteServiceManager {
 public:
  // --- remote configuration ---------------------------------------------------
  /// The configuration address (a build setting) and how to reach it; before InitService.
  static void ConfigureKit(const std::string& url, const content::HttpOptions& http);
  /// Starts the kit: checks it, and when it is available logs the login event
  /// and calls InitRemoteConfig; otherwise logs why and stays not initialised.
  static void InitService();
  static bool Initialized();
  /// With remote loading on, fetches (cache expiration 0) and applies the
  /// values with RemoteAppConfig::LoadConfigFromRemote on the main thread,
  /// whether or not the fetch succeeded.
  static void InitRemoteConfig();
  static int GetIntValueConfig(const std::string& key, int def);
  static std::string GetStringValueConfig(const std::string& key, const std::string& def);
  /// The kit in use (created by ConfigureKit or InitService).
  static content::RemoteConfigKit& Kit();
  /// The standard login event, once the kit has started.
  static void EventLogin();
  /// Tests: no kit, not initialised.
  static void ResetServiceForTests();

  // --- analytics --------------------------------------------------------------
  using Params = std::vector<std::pair<std::string, int>>;
  /// Where a started service kit takes events.
  using Sink = std::function<void(const std::string& eventName, const Params& params)>;

  /// The service kit has started (a sink) or is not running (nullptr).
  static void SetStarted(Sink sink);
  static bool Started();

  /// The mode prefix followed by `base`.
  static std::string EventName(const std::string& base);

  static void LogLevelStart(int level);
  static void LogLevelFail(int level, int duration, bool replayPassedLevel, const std::string& where);
  static void LogLevelComplete(int level, int duration, bool replayPassedLevel);
  /// A video event with "Level" = level, then "TotalWatchVideoReward" when `countsTotal`.
  static void LogVideoLevel(const std::string& base, int level, bool countsTotal = true, bool prefixed = true);
  /// A video event with "Complete" = complete (0 or 1), then "TotalWatchVideoReward".
  static void LogVideoComplete(const std::string& base, int complete);
  /// A plain event with "success" = 1.
  static void Log(const std::string& key);
  /// An event already named, with its parameters.
  static void LogNamed(const std::string& eventName, const Params& params = {}) { Send(eventName, params); }

 private:
  static void Send(const std::string& name, const Params& params);
};
