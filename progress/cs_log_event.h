// "CS_LOG_EVENT": the game's own analytics stream to the realtime server.
// Every event carries the player id, the platform, the minor version, the
// add-new action and the experiment label; each kind fills in its value,
// description and the level fields it has. Sent through a behaviour's
// SendMessage, which drops these while the remote configuration switches
// view logging off.
#pragma once

#include <optional>
#include <string>

#include "online/message_out.h"

class CSLogEvent : public MessageOut {
 public:
  static constexpr const char* kName = "CS_LOG_EVENT";
  static constexpr int ACTION_ADD_NEW = 0;
  static constexpr int ACTION_CHECK_UPDATE = 1;

  std::string playerId;
  std::string key;
  std::string value;
  std::string des;
  std::optional<int> time, level, mode;
  int platform = 1;
  int version = 0;
  int action = ACTION_ADD_NEW;
  std::optional<std::string> abVersion;
  std::optional<int> firstOpen;
  std::optional<std::string> gameSession;

  /// An event of kind `key` with the values every event gets.
  explicit CSLogEvent(std::string key);

  /// "Level_" + level in normal mode, "Challenge_" + level in a challenge.
  static std::string LevelValue(int level);
  static CSLogEvent LevelStart(int level, const std::string& sessionId);
  static CSLogEvent LevelRevive(int level, const std::string& sessionId);
  static CSLogEvent LevelComplete(int level, const std::string& sessionId, int secondsPlayed);
  static CSLogEvent PlayerDie(int level, int x);
  /// "WatchVideoComplete", "Inter" and the other ad kinds.
  static CSLogEvent Ad(const std::string& kind, const std::string& placement, const std::string& description);
  static CSLogEvent InView(const std::string& viewName);
  static CSLogEvent ClickView(const std::string& viewName, const std::string& buttonName);

  nlohmann::ordered_json Body() const override;
};
