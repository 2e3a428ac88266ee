// The server's replies and what each does on arrival (Execute runs before the
// bus handlers, and only for a successful reply): the session start keeps the
// server's configuration and asks for the challenge and the rank; the
// challenge, rank and leaderboard replies are kept so that the online views
// show the last known data while offline. What belongs to the progress store
// (GameManager's copies, the profile's country) goes through OnlineHooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/message_in.h"
#include "online/message_name.h"
#include "online/messages/wire_records.h"

class SCInitSession : public MessageIn {
 public:
  static constexpr const char* kMessageName = MessageName::SC_INIT_SESSION;
  SCInitSession() : MessageIn(kMessageName) {}

  /// The server's configuration for the game, kept as received; none when absent.
  std::shared_ptr<nlohmann::json> appConfig;
  std::string countryCode;

  void Execute() override;

 protected:
  void ReadFields(const nlohmann::json& body) override;
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class SCGetChallengeInfo : public MessageIn {
 public:
  static constexpr const char* kMessageName = MessageName::SC_GET_CHALLENGE_INFO;
  SCGetChallengeInfo() : MessageIn(kMessageName) {}

  std::shared_ptr<ChallengeInfo> challengeInfo;
  std::shared_ptr<ChallengeInfo> nextChallengeInfo;

  void Execute() override;

 protected:
  explicit SCGetChallengeInfo(const char* name) : MessageIn(name) {}
  void ReadFields(const nlohmann::json& body) override;
  void WriteFields(nlohmann::ordered_json& out) const override;
};

/// The same reply under its older name.
class SCGetChallengeInfoOld : public SCGetChallengeInfo {
 public:
  static constexpr const char* kMessageName = MessageName::SC_GET_CHALLENGE_INFO_OLD;
  SCGetChallengeInfoOld() : SCGetChallengeInfo(kMessageName) {}
};

class SCGetRank : public MessageIn {
 public:
  static constexpr const char* kMessageName = MessageName::SC_GET_RANK;
  SCGetRank() : MessageIn(kMessageName) {}

  int rank = 0;
  float rankPoint = 0;  ///< the share of players below, in percent

  void Execute() override;

 protected:
  void ReadFields(const nlohmann::json& body) override;
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class SCGetLeaderBoard : public MessageIn {
 public:
  static constexpr const char* kMessageName = MessageName::SC_GET_LEADER_BOARD;
  SCGetLeaderBoard() : MessageIn(kMessageName) {}

  std::string playerId;
  int area = 0;  ///< 0 the whole world, 1 the player's country
  std::vector<LeaderBoardItemInfo> top100;
  std::vector<LeaderBoardItemInfo> topNearby;
  std::shared_ptr<LeaderBoardItemInfo> myItem;

  /// The store key of an area's reply; empty for an area that is not kept.
  static std::string StoreKey(int area);

  void Execute() override;

 protected:
  void ReadFields(const nlohmann::json& body) override;
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class SCGetListDailyQuest : public MessageIn {
 public:
  static constexpr const char* kMessageName = MessageName::SC_GET_LIST_DAILY_QUEST;
  SCGetListDailyQuest() : MessageIn(kMessageName) {}

  int page = 0;
  std::vector<DailyQuestInfo> dailyQuestInfos;
  bool endNext = false;  ///< no later page
  bool endPrev = false;  ///< no earlier page

 protected:
  void ReadFields(const nlohmann::json& body) override;
  void WriteFields(nlohmann::ordered_json& out) const override;
};
