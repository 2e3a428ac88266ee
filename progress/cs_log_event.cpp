// CSLogEvent: construction of each event kind and its body.
#include "progress/cs_log_event.h"

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "progress/game_manager.h"

// Builds analytics events and turns them into JSON. The factories start from this constructor,
// which copies the player id, the app version and a non-empty experiment label at that moment, so
// a later profile or configuration change does not alter an event already made. They then fill in
// what their kind has, and Body leaves out what was not filled in. The mode and game session come
// from GameManager's static fields, so these must be set before a factory is called.
CSLogEvent::CSLogEvent(std::string eventKey) : MessageOut(kName), key(std::move(eventKey)) {
  playerId = GameManager::me.playerId;
  version = AppUtils::GetAppVersion();
  if (!RemoteAppConfig::CONFIG.abVersion.empty()) abVersion = RemoteAppConfig::CONFIG.abVersion;
}

// A mode other than CHALLENGE, NON included, gets the "Level_" prefix: level 12 gives
// "Challenge_12" in a challenge and "Level_12" otherwise.
std::string CSLogEvent::LevelValue(int level) {
  const bool challenge = GameManager::selectedMode == Constant::Mode::CHALLENGE;
  return (challenge ? "Challenge_" : "Level_") + std::to_string(level);
}

namespace {
CSLogEvent LevelEvent(const char* kind, int level, const std::string& sessionId) {
  CSLogEvent e(kind);
  e.value = CSLogEvent::LevelValue(level);
  e.des = "Ses_" + sessionId;
  e.level = level;
  e.mode = static_cast<int>(GameManager::selectedMode);
  return e;
}
}  // namespace

CSLogEvent CSLogEvent::LevelStart(int level, const std::string& sessionId) { return LevelEvent("LevelStart", level, sessionId); }

CSLogEvent CSLogEvent::LevelRevive(int level, const std::string& sessionId) { return LevelEvent("LevelRevive", level, sessionId); }

CSLogEvent CSLogEvent::LevelComplete(int level, const std::string& sessionId, int secondsPlayed) {
  CSLogEvent e = LevelEvent("LevelComplete", level, sessionId);
  e.time = secondsPlayed;
  return e;
}

// Does not go through LevelEvent because `des` holds the position here, not the session: x = 340
// gives "Pos_340".
CSLogEvent CSLogEvent::PlayerDie(int level, int x) {
  CSLogEvent e("PlayerDie");
  e.value = LevelValue(level);
  e.des = "Pos_" + std::to_string(x);
  e.level = level;
  e.mode = static_cast<int>(GameManager::selectedMode);
  return e;
}

CSLogEvent CSLogEvent::Ad(const std::string& kind, const std::string& placement, const std::string& description) {
  CSLogEvent e(kind);
  e.value = placement;
  e.des = description;
  return e;
}

CSLogEvent CSLogEvent::InView(const std::string& viewName) {
  CSLogEvent e("InView");
  e.value = viewName;
  e.firstOpen = GameManager::firstOpen ? 1 : 0;
  e.gameSession = GameManager::gameSession;
  return e;
}

CSLogEvent CSLogEvent::ClickView(const std::string& viewName, const std::string& buttonName) {
  CSLogEvent e("ClickView");
  e.value = viewName;
  e.des = buttonName;
  e.firstOpen = GameManager::firstOpen ? 1 : 0;
  e.gameSession = GameManager::gameSession;
  return e;
}

// Fields keep the order in which they are inserted. Empty strings and unset optionals are left
// out, but a set zero is written: a LevelComplete of 0 seconds still sends "time": 0.
nlohmann::ordered_json CSLogEvent::Body() const {
  nlohmann::ordered_json j;
  j["playerId"] = playerId;
  j["key"] = key;
  if (!value.empty()) j["value"] = value;
  if (!des.empty()) j["des"] = des;
  if (time) j["time"] = *time;
  if (level) j["level"] = *level;
  if (mode) j["mode"] = *mode;
  j["platform"] = platform;
  j["version"] = version;
  j["action"] = action;
  if (abVersion) j["abVersion"] = *abVersion;
  if (firstOpen) j["firstOpen"] = *firstOpen;
  if (gameSession) j["gameSession"] = *gameSession;
  return j;
}
