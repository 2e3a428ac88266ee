// PlayerInfo: the profile as the realtime server sees it (the "playerInfo"
// of the session-start and profile-update messages).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct PlayerInfo {
  std::string playerId;
  std::string name;
  std::string avatar;
  int appVersion = 0;  ///< the application's minor version ("1.23" gives 23)
  int platform = 1;
  std::string operatingSystem;
  std::string deviceModel;
  std::string pack;  ///< the application's package identifier
  int power = 0;
  int bullet = 0;
  int64_t coin = 0;
  int totalStar = 0;
  int lastLevelUnlock = 0;  ///< last unlocked normal-mode level

  nlohmann::ordered_json ToJson() const;
  static void Read(const nlohmann::json& json, PlayerInfo& out);
  bool operator==(const PlayerInfo&) const = default;
};
