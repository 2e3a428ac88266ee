// RemoteServiceManager: naming and the started/off gate (see the header).
#include "services/analytics/remote_service_manager.h"

#include "engine/core/log.h"
#include "foundation/constant.h"
#include "progress/game_manager.h"

namespace {
// Keeps the one installed sink in a function-local static and turns level and video calls into
// named events for it. Most loggers build the name with EventName and hand it to Send, which drops
// the event unless analytics logging is on and a sink is set. Log makes the same check itself,
// because it also writes a log line before calling the sink.
RemoteServiceManager::Sink& CurrentSink() {
  static RemoteServiceManager::Sink sink;
  return sink;
}
constexpr const char* kTotalVideos = "TotalWatchVideoReward";
}  // namespace

void RemoteServiceManager::SetStarted(Sink sink) { CurrentSink() = std::move(sink); }

bool RemoteServiceManager::Started() { return static_cast<bool>(CurrentSink()); }

std::string RemoteServiceManager::EventName(const std::string& base) {
  switch (GameManager::selectedMode) {
    case Constant::Mode::NORMAL: return base;
    case Constant::Mode::CHALLENGE: return "C_" + base;
    case Constant::Mode::NON: break;
  }
  // Reached for NON and for a value outside the enum, so "ZumoLevelStart" becomes
  // "N_ZumoLevelStart".
  return "N_" + base;
}

void RemoteServiceManager::Send(const std::string& name, const Params& params) {
  // The sink must be tested before the call below, since calling an empty std::function throws.
  if (!Constant::LOG_ANALYTICS || !Started()) return;
  CurrentSink()(name, params);
}

void RemoteServiceManager::LogLevelStart(int level) { Send(EventName("ZumoLevelStart"), {{"Level", level}}); }

void RemoteServiceManager::LogLevelFail(int level, int, bool, const std::string&) {
  Send(EventName("ZumoLevelFail"), {{"Level", level}});
}

void RemoteServiceManager::LogLevelComplete(int level, int, bool) {
  Send(EventName("ZumoLevelComplete"), {{"Level", level}});
}

void RemoteServiceManager::LogVideoLevel(const std::string& base, int level, bool countsTotal, bool prefixed) {
  Send(prefixed ? EventName(base) : base, {{"Level", level}});
  // The total goes out under its bare name, so videos from different modes add up in one event.
  if (countsTotal) Send(kTotalVideos, {});
}

void RemoteServiceManager::LogVideoComplete(const std::string& base, int complete) {
  Send(EventName(base), {{"Complete", complete}});
  Send(kTotalVideos, {});
}

void RemoteServiceManager::Log(const std::string& key) {
  if (!Constant::LOG_ANALYTICS || !Started()) return;
  eng::LogInfo("RemoteServiceManager: Log " + key);
  CurrentSink()(key, {{"success", 1}});
}
