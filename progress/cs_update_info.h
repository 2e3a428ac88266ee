// "CS_UPDATE_INFO": the profile update sent to the realtime server after a
// name or avatar change, a won level or a used heart.
#pragma once

#include "online/message_out.h"
#include "progress/player_info.h"

class CSUpdateInfo : public MessageOut {
 public:
  static constexpr const char* kName = "CS_UPDATE_INFO";

  explicit CSUpdateInfo(PlayerInfo info) : MessageOut(kName), playerInfo(std::move(info)) {}

  PlayerInfo playerInfo;

  nlohmann::ordered_json Body() const override { return {{"playerInfo", playerInfo.ToJson()}}; }
};
