// The profile's load, save, wire form and inventory operations.
#include "progress/user.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "foundation/json_fields.h"
#include "foundation/pref_keys.h"
#include "online/connection_manager.h"
#include "progress/cs_update_info.h"
#include "progress/device_info.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/stored_numbers.h"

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

// Counts come from storage and rewards; at the ends of their range they stay
// there instead of wrapping.
using stored_numbers::SaturatingAdd;

}  // namespace

User User::NewProfile() {
  User user;
  user.playerId = NewPlayerId();
  user.name = NewName();
  return user;
}

User User::FromJson(const nlohmann::json& j) {
  User user;
  auto read = [&j](std::string_view name, auto& field) { json_fields::ReadOrLog(j, name, field, "User"); };
  read("playerId", user.playerId);
  read("name", user.name);
  read("avatar", user.avatar);
  read("countryCode", user.countryCode);
  read("diamond", user.diamond);
  read("coin", user.coin);
  read("power", user.power);
  read("bullet", user.bullet);
  read("freeSpin", user.freeSpin);
  read("showHiddenBlock", user.showHiddenBlock);
  read("heart", user.heart);
  read("leaf", user.leaf);
  read("numKilledEnemy", user.numKilledEnemy);
  read("numBreakedBrick", user.numBreakedBrick);
  read("numCollectedCoin", user.numCollectedCoin);
  // Counts below zero cannot be reached through the profile's operations; a
  // stored one was edited or damaged, and would make purchases and revives misbehave.
  auto notNegative = [](std::string_view name, auto& field) {
    if (field >= 0) return;
    AppUtils::LogError("User: the stored " + std::string(name) + " " + std::to_string(field) + " is below 0; read as 0");
    field = 0;
  };
  notNegative("diamond", user.diamond);
  notNegative("coin", user.coin);
  notNegative("power", user.power);
  notNegative("bullet", user.bullet);
  notNegative("freeSpin", user.freeSpin);
  notNegative("showHiddenBlock", user.showHiddenBlock);
  notNegative("heart", user.heart);
  notNegative("leaf", user.leaf);
  notNegative("numKilledEnemy", user.numKilledEnemy);
  notNegative("numBreakedBrick", user.numBreakedBrick);
  notNegative("numCollectedCoin", user.numCollectedCoin);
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
    const nlohmann::json json = json_fields::ParseStored(stored);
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
  coin = AtLeastZero(SaturatingAdd(coin, dCoin));
  SaveToLocal();
  EventManager::PushEvent(UpdateCoinEvent());
}

void User::UpdateHeart(int dHeart) {
  heart = AtLeastZero(SaturatingAdd(heart, dHeart));
  SaveToLocal();
  EventManager::PushEvent(UpdateHeartEvent());
}

void User::UpdateLeaf(int dLeaf) {
  leaf = AtLeastZero(SaturatingAdd(leaf, dLeaf));
  SaveToLocal();
  EventManager::PushEvent(UpdateLeafEvent());
}

void User::UpdateFreeSpin(int dFreeSpin) {
  freeSpin = AtLeastZero(SaturatingAdd(freeSpin, dFreeSpin));
  SaveToLocal();
  EventManager::PushEvent(UpdateFreeSpinEvent());
}

void User::BuyPower(int dPower) {
  power = SaturatingAdd(power, dPower);
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyPower(dPower));
}

void User::BuyBullet(int dBullet) {
  bullet = SaturatingAdd(bullet, dBullet);
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyBullet(dBullet));
}

void User::BuyHeart(int dHeart) {
  heart = SaturatingAdd(heart, dHeart);
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyHeart(dHeart));
}

void User::BuyLeaf(int dLeaf) {
  leaf = SaturatingAdd(leaf, dLeaf);
  SaveToLocal();
  EventManager::PushEvent(UpdateBuyEvent().BuyLeaf(dLeaf));
}

void User::BuyShowHiddenBlock() {
  showHiddenBlock = SaturatingAdd(showHiddenBlock, 1);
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
  numKilledEnemy = SaturatingAdd(numKilledEnemy, dKilledEnemy);
  numBreakedBrick = SaturatingAdd(numBreakedBrick, dBreakBrick);
  numCollectedCoin = SaturatingAdd(numCollectedCoin, dCollectedCoin);
  SaveToLocal();
}
