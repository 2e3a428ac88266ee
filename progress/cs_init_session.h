// "CS_INIT_SESSION": the first message of every connection, carrying the
// profile as the server sees it. The connection sends it on its own after
// each connect and reconnect.
#pragma once

#include "online/message_out.h"
#include "progress/player_info.h"

class CSInitSession : public MessageOut {
 public:
  static constexpr const char* kName = "CS_INIT_SESSION";

  explicit CSInitSession(PlayerInfo info) : MessageOut(kName), playerInfo(std::move(info)) {}

  PlayerInfo playerInfo;

  nlohmann::ordered_json Body() const override { return {{"playerInfo", playerInfo.ToJson()}}; }
};
