// The requests the game sends on its own account (the profile's messages,
// which carry the PlayerInfo, are declared by the progress store).
#pragma once

#include <string>

#include "online/message_name.h"
#include "online/message_out.h"

class CSGetLeaderBoard : public MessageOut {
 public:
  static constexpr const char* kName = MessageName::CS_GET_LEADER_BOARD;
  static constexpr int AREA_ALL = 0;
  static constexpr int AREA_COUNTRY = 1;

  CSGetLeaderBoard(std::string player, int boardArea) : MessageOut(kName), playerId(std::move(player)), area(boardArea) {}
  std::string playerId;
  int area = AREA_ALL;

  nlohmann::ordered_json Body() const override { return {{"playerId", playerId}, {"area", area}}; }
};

class CSGetListDailyQuest : public MessageOut {
 public:
  static constexpr const char* kName = MessageName::CS_GET_LIST_DAILY_QUEST;
  static constexpr int kPageSize = 12;

  CSGetListDailyQuest(int lastLevel, int pageNumber) : MessageOut(kName), lastLevelPlay(lastLevel), page(pageNumber) {}
  int lastLevelPlay = 0;  ///< the last normal level started
  int page = 0;
  int pageSize = kPageSize;

  nlohmann::ordered_json Body() const override {
    return {{"lastLevelPlay", lastLevelPlay}, {"page", page}, {"pageSize", pageSize}};
  }
};

class CSGetChallengeInfo : public MessageOut {
 public:
  static constexpr const char* kName = MessageName::CS_GET_CHALLENGE_INFO;
  CSGetChallengeInfo() : MessageOut(kName) {}
  nlohmann::ordered_json Body() const override { return nlohmann::ordered_json::object(); }
};

class CSGetRank : public MessageOut {
 public:
  static constexpr const char* kName = MessageName::CS_GET_RANK;
  explicit CSGetRank(std::string player) : MessageOut(kName), playerId(std::move(player)) {}
  std::string playerId;
  nlohmann::ordered_json Body() const override { return {{"playerId", playerId}}; }
};

/// Declared for the server's sake; the game does not send it.
class CSPushNotificationToken : public MessageOut {
 public:
  static constexpr const char* kName = MessageName::CS_PUSH_NOTIFICATION_TOKEN;
  CSPushNotificationToken() : MessageOut(kName) {}
  std::string token;  ///< a secret: logged as "***"
  nlohmann::ordered_json Body() const override { return {{"token", token}}; }
};
