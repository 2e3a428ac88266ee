// The records that replies carry: a challenge, a leaderboard row, a daily
// quest. Each reads itself strictly (wire_fields.h) and writes itself with
// the wire's field names, so a stored copy reads back the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ChallengeInfo {
 public:
  int level = 0;                ///< the challenge's number; its level when played
  std::string assetbundle;      ///< the challenge's bundle name (not read by the game)
  int64_t openDate = 0;         ///< when a coming challenge opens, ms since 1970-01-01 UTC
  std::vector<int> paths;       ///< the path pieces the level is built from, in order
  std::vector<int> stars;       ///< star placements
  int levelType = 0;            ///< which background template the level uses
  std::string assetbundlePath = "challengepath";  ///< the content bundle with the pieces

  void Read(const nlohmann::json& object);
  static ChallengeInfo FromJson(const nlohmann::json& object);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const ChallengeInfo&) const = default;
};

class LeaderBoardItemInfo {
 public:
  int rank = 0;
  std::string playerId;
  std::string name;
  std::string avatar;  ///< a picture's address
  int totalStar = 0;
  std::string countryCode;

  void Read(const nlohmann::json& object);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const LeaderBoardItemInfo&) const = default;
};

class DailyQuestInfo {
 public:
  int level = 0;    ///< the quest's level
  std::string day;  ///< the day label shown

  void Read(const nlohmann::json& object);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const DailyQuestInfo&) const = default;
};
