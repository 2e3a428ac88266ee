// The profile's load, save, wire form and inventory operations.
#include "progress/user.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "online/connection_manager.h"
#include "progress/anti_cheat_pref.h"
#include "progress/cs_update_info.h"
#include "progress/device_info.h"
#include "progress/game_manager.h"
#include "progress/json_fields.h"
#include "progress/pref_keys.h"

int User::numUpdate = 0;

namespace {

constexpr int kPlayerIdRandomLength = 10;  // "PID_" + 10 = 14 characters
constexpr int kNameRandomLength = 5;       // "P_" + 5 = 7 characters

std::string NewPlayerId() { return "PID_" + AppUtils::RandomStr(kPlayerIdRandomLength); }
std::string NewName() { return "P_" + AppUtils::RandomStr(kNameRandomLength); }

template <class T>
T AtLeastZero(T value) {
  return std::max<T>(0, value);
}

}  // namespace

User User::NewProfile() {
  User user;
  user.playerId = NewPlayerId();
  user.name = NewName();
  return user;
}

User User::FromJson(const nlohmann::json& j) {
  User user;
  json_fields::Read(j, "playerId", user.playerId);
  json_fields::Read(j, "name", user.name);
  json_fields::Read(j, "avatar", user.avatar);
  json_fields::Read(j, "countryCode", user.countryCode);
  json_fields::Read(j, "diamond", user.diamond);
  json_fields::Read(j, "coin", user.coin);
  json_fields::Read(j, "power", user.power);
  json_fields::Read(j, "bullet", user.bullet);
  json_fields::Read(j, "freeSpin", user.freeSpin);
  json_fields::Read(j, "showHiddenBlock", user.showHiddenBlock);
  json_fields::Read(j, "heart", user.heart);
  json_fields::Read(j, "leaf", user.leaf);
  json_fields::Read(j, "numKilledEnemy", user.numKilledEnemy);
  json_fields::Read(j, "numBreakedBrick", user.numBreakedBrick);
  json_fields::Read(j, "numCollectedCoin", user.numCollectedCoin);
  return user;
}

nlohmann::ordered_json User::ToJson() const {
  using json_fields::NoneIfEmpty;
  return {{"playerId", NoneIfEmpty(playerId)},
          {"name", NoneIfEmpty(name)},
          {"avatar", NoneIfEmpty(avatar)},
          {"countryCode", NoneIfEmpty(countryCode)},
          {"diamond", diamond},
          {"coin", coin},
          {"power", power},
          {"bullet", bullet},
          {"freeSpin", freeSpin},
          {"showHiddenBlock", showHiddenBlock},
          {"heart", heart},
          {"leaf", leaf},
          {"numKilledEnemy", numKilledEnemy},
          {"numBreakedBrick", numBreakedBrick},
          {"numCollectedCoin", numCollectedCoin}};
}

User User::LoadFromLocal() {
  const std::string stored = AntiCheatPref::GetString(pref_keys::kMe, "");
  User user;
  if (!stored.empty()) {
    const nlohmann::json json = nlohmann::json::parse(stored);
    // Anything but an object is a broken profile: refuse rather than save a new one over it.
    if (!json.is_object()) throw std::runtime_error("the stored profile is not a JSON object");
    user = FromJson(json);
  }
  if (user.name.empty()) user.name = NewName();
  if (user.playerId.empty()) user.playerId = NewPlayerId();
  user.SaveToLocal();
  return user;
}

void User::SaveToLocal(bool) const { AntiCheatPref::SetString(pref_keys::kMe, ToJson().dump()); }

void User::SaveToRemote() const { ConnectionManager::SendMessage(CSUpdateInfo(GetPlayerInfo())); }

PlayerInfo User::GetPlayerInfo() const {
  PlayerInfo info;
  info.playerId = playerId;
  info.name = name;
  info.avatar = avatar;
  info.appVersion = AppUtils::GetAppVersion();
  info.platform = Constant::PLATFORM;
  info.operatingSystem = device_info::OperatingSystem();
  info.deviceModel = device_info::DeviceModel();
  info.pack = device_info::PackageId();
  info.power = power;
  info.bullet = bullet;
  info.coin = coin;
  info.totalStar = GameManager::GetAllTotalStar();
  info.lastLevelUnlock = GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL);
  return info;
}

void User::UpdateNameAndAvatar(const std::string& newName, const std::string& newAvatar) {
  name = AppUtils::RemoveAccents(newName);
  avatar = newAvatar;
  SaveToLocal();
  SaveToRemote();
}

void User::UpdateCoin(int64_t dCoin, const std::string&, bool, int64_t) {
  coin = AtLeastZero(coin + dCoin);
  SaveToLocal();
  EventManager::PushEvent(UpdateCoinEvent());
}

void User::UpdateHeart(int dHeart) {
  heart = AtLeastZero(heart + dHeart);
  SaveToLocal();
  EventManager::PushEvent(UpdateHeartEvent());
}

void User::UpdateLeaf(int dLeaf) {
  leaf = AtLeastZero(leaf + dLeaf);
  SaveToLocal();
  EventManager::PushEvent(UpdateLeafEvent());
}

void User::UpdateFreeSpin(int dFreeSpin) {
  freeSpin = AtLeastZero(freeSpin + dFreeSpin);
  SaveToLocal();
  EventManager::PushEvent(UpdateFreeSpinEvent());
}

void User::BuyPower(int dPower) {
  power += dPower;
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyPower(dPower));
}

void User::BuyBullet(int dBullet) {
  bullet += dBullet;
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyBullet(dBullet));
}

void User::BuyHeart(int dHeart) {
  heart += dHeart;
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyHeart(dHeart));
}

void User::BuyLeaf(int dLeaf) {
  leaf += dLeaf;
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyLeaf(dLeaf));
}

void User::BuyShowHiddenBlock() {
  showHiddenBlock += 1;
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent());
}

bool User::UsePower() {
  if (power <= 0) return false;
  power -= 1;
  // The event goes first here: the views redraw before the save.
  EventManager::PushEvent(UpdateBuyEvent().BuyPower(-1));
  SaveToLocal();
  return true;
}

bool User::UseFreeSpin() {
  if (freeSpin <= 0) return false;
  freeSpin -= 1;
  SaveToLocal();
  EventManager::PushEvent(UpdateFreeSpinEvent());
  return true;
}

bool User::UseHeart() {
  if (heart <= 0) return false;
  heart -= 1;
  SaveToLocal();
  SaveToRemote();
  return true;
}

bool User::UseShowHiddenBlock() {
  if (showHiddenBlock <= 0) return false;
  showHiddenBlock -= 1;
  return true;
}

void User::SaveBullet(int numBullet) {
  bullet = numBullet;
  SaveToLocal();
}

void User::UpdateGameParam(int dKilledEnemy, int dBreakBrick, int64_t dCollectedCoin) {
  numKilledEnemy += dKilledEnemy;
  numBreakedBrick += dBreakBrick;
  numCollectedCoin += dCollectedCoin;
  SaveToLocal();
}
