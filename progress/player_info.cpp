// JSON of the profile's wire form.
#include "progress/player_info.h"

#include "foundation/json_fields.h"

using json_fields::NoneIfEmpty;

// Converts the profile to and from JSON with one key per field. Both directions spell out the same
// key names, so a new field has to be added to each, and to neither under a different name. The
// ordered JSON type keeps the keys in the order written here. Strings that may be unset pass
// through NoneIfEmpty, while numbers are written even when 0.
nlohmann::ordered_json PlayerInfo::ToJson() const {
  return {{"playerId", NoneIfEmpty(playerId)},
          {"name", NoneIfEmpty(name)},
          {"avatar", NoneIfEmpty(avatar)},
          {"appVersion", appVersion},
          {"platform", platform},
          {"operatingSystem", NoneIfEmpty(operatingSystem)},
          {"deviceModel", NoneIfEmpty(deviceModel)},
          {"pack", NoneIfEmpty(pack)},
          {"power", power},
          {"bullet", bullet},
          {"coin", coin},
          {"totalStar", totalStar},
          {"lastLevelUnlock", lastLevelUnlock}};
}

// Fills the given object in place, so a caller who wants plain defaults for absent keys passes a
// fresh PlayerInfo.
void PlayerInfo::Read(const nlohmann::json& j, PlayerInfo& out) {
  json_fields::Read(j, "playerId", out.playerId);
  json_fields::Read(j, "name", out.name);
  json_fields::Read(j, "avatar", out.avatar);
  json_fields::Read(j, "appVersion", out.appVersion);
  json_fields::Read(j, "platform", out.platform);
  json_fields::Read(j, "operatingSystem", out.operatingSystem);
  json_fields::Read(j, "deviceModel", out.deviceModel);
  json_fields::Read(j, "pack", out.pack);
  json_fields::Read(j, "power", out.power);
  json_fields::Read(j, "bullet", out.bullet);
  json_fields::Read(j, "coin", out.coin);
  json_fields::Read(j, "totalStar", out.totalStar);
  json_fields::Read(j, "lastLevelUnlock", out.lastLevelUnlock);
}
