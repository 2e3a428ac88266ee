// RemoteServiceManager: the analytics side of the outside services. Events
// are named by a mode prefix ("" in normal mode, "C_" in a challenge, "N_"
// with no mode) and a base name, and carry integer parameters. Nothing is
// logged, or queued, while analytics logging is off or until the service kit
// reports a successful start by installing its sink.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class RemoteServiceManager {
 public:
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
