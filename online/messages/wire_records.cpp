// Reading and writing of the reply records.
#include "online/messages/wire_records.h"

#include "online/messages/wire_fields.h"

using wire::NoneIfEmpty;

// Only keys present and not null overwrite their field, so a record already in use keeps its old
// values for the rest. A FieldError partway leaves the fields read before it changed.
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
  // On a list or a number, find() just reports no match, so without this check such a value would
  // pass as a challenge of defaults.
  if (!object.is_object()) throw wire::FieldError("a challenge is not a JSON object");
  ChallengeInfo info;
  info.Read(object);
  return info;
}

// Built key by key: nlohmann's initializer lists cost several times more,
// and a leaderboard writes a hundred rows.
nlohmann::ordered_json ChallengeInfo::ToJson() const {
  nlohmann::ordered_json out;
  // The first key turns the null `out` into an object; ordered_json keeps the order of assignment.
  out["level"] = level;
  out["assetbundle"] = NoneIfEmpty(assetbundle);
  out["openDate"] = openDate;
  out["paths"] = paths;
  out["stars"] = stars;
  out["levelType"] = levelType;
  out["assetbundlePath"] = NoneIfEmpty(assetbundlePath);
  return out;
}

void LeaderBoardItemInfo::Read(const nlohmann::json& o) {
  // A rank of 3.0 is stored as 3, while 3.5 throws.
  wire::Read(o, "rank", rank);
  wire::Read(o, "playerId", playerId);
  wire::Read(o, "name", name);
  wire::Read(o, "avatar", avatar);
  wire::Read(o, "totalStar", totalStar);
  wire::Read(o, "countryCode", countryCode);
}

nlohmann::ordered_json LeaderBoardItemInfo::ToJson() const {
  nlohmann::ordered_json out;
  out["rank"] = rank;
  out["playerId"] = NoneIfEmpty(playerId);
  out["name"] = NoneIfEmpty(name);
  out["avatar"] = NoneIfEmpty(avatar);
  out["totalStar"] = totalStar;
  out["countryCode"] = NoneIfEmpty(countryCode);
  return out;
}

void DailyQuestInfo::Read(const nlohmann::json& o) {
  wire::Read(o, "level", level);
  wire::Read(o, "day", day);
}

nlohmann::ordered_json DailyQuestInfo::ToJson() const {
  nlohmann::ordered_json out;
  out["level"] = level;
  // An empty day goes out as null, which Read skips, so a fresh record keeps its empty default.
  out["day"] = NoneIfEmpty(day);
  return out;
}
