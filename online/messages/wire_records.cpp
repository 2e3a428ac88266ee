// Reading and writing of the reply records.
#include "online/messages/wire_records.h"

#include "online/messages/wire_fields.h"

using wire::NoneIfEmpty;

void ChallengeInfo::Read(const nlohmann::json& o) {
  wire::Read(o, "level", level);
  wire::Read(o, "assetbundle", assetbundle);
  wire::Read(o, "openDate", openDate);
  wire::Read(o, "paths", paths);
  wire::Read(o, "stars", stars);
  wire::Read(o, "levelType", levelType);
  wire::Read(o, "assetbundlePath", assetbundlePath);
}

ChallengeInfo ChallengeInfo::FromJson(const nlohmann::json& object) {
  if (!object.is_object()) throw wire::FieldError("a challenge is not a JSON object");
  ChallengeInfo info;
  info.Read(object);
  return info;
}

nlohmann::ordered_json ChallengeInfo::ToJson() const {
  return {{"level", level},          {"assetbundle", NoneIfEmpty(assetbundle)},
          {"openDate", openDate},    {"paths", paths},
          {"stars", stars},          {"levelType", levelType},
          {"assetbundlePath", NoneIfEmpty(assetbundlePath)}};
}

void LeaderBoardItemInfo::Read(const nlohmann::json& o) {
  wire::Read(o, "rank", rank);
  wire::Read(o, "playerId", playerId);
  wire::Read(o, "name", name);
  wire::Read(o, "avatar", avatar);
  wire::Read(o, "totalStar", totalStar);
  wire::Read(o, "countryCode", countryCode);
}

nlohmann::ordered_json LeaderBoardItemInfo::ToJson() const {
  return {{"rank", rank},
          {"playerId", NoneIfEmpty(playerId)},
          {"name", NoneIfEmpty(name)},
          {"avatar", NoneIfEmpty(avatar)},
          {"totalStar", totalStar},
          {"countryCode", NoneIfEmpty(countryCode)}};
}

void DailyQuestInfo::Read(const nlohmann::json& o) {
  wire::Read(o, "level", level);
  wire::Read(o, "day", day);
}

nlohmann::ordered_json DailyQuestInfo::ToJson() const { return {{"level", level}, {"day", NoneIfEmpty(day)}}; }
