// User: the player's profile and consumable inventory. One instance lives in
// GameManager::me. Every change is saved at once as JSON under "pref_me" in
// the protected store and announced on the event bus; some changes are also
// sent to the realtime server. Operations that can be refused answer false and
// change nothing.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/player_info.h"

class User {
 public:
  std::string playerId;     ///< "PID_" + 10 random characters
  std::string name;         ///< "P_" + 5 random characters until the player edits it
  std::string avatar;       ///< picture link from social login; none while empty
  std::string countryCode;  ///< sent by the server at session start; none while empty
  int diamond = 0;          ///< premium currency, kept and never shown
  int64_t coin = 0;
  int power = 0;            ///< power items: start a level big
  int bullet = 5;
  int freeSpin = 1;         ///< free lucky-wheel spins
  int showHiddenBlock = 0;  ///< show-hidden-blocks charges
  int heart = 1;            ///< revives
  int leaf = 3;
  int numKilledEnemy = 0;   ///< lifetime counters
  int numBreakedBrick = 0;
  int64_t numCollectedCoin = 0;

  /// Not saved.
  static int numUpdate;
  static constexpr int NUM_NEED_UPDATE_REMOTE = 3;

  /// A profile with every default of the table and a fresh id and name.
  static User NewProfile();
  /// The stored profile, with defaults for missing fields and a generated id or
  /// name where those are empty; saved at once. Throws when "pref_me" cannot be
  /// deciphered or is not JSON (nothing is written then).
  static User LoadFromLocal();

  /// Fields present and of a usable type replace the defaults of `User()`.
  static User FromJson(const nlohmann::json& json);
  nlohmann::ordered_json ToJson() const;

  /// Writes the whole profile to "pref_me"; `updateRemote` has no effect.
  void SaveToLocal(bool updateRemote = false) const;
  /// Sends "CS_UPDATE_INFO" with GetPlayerInfo().
  void SaveToRemote() const;
  PlayerInfo GetPlayerInfo() const;
  void UpdateNameAndAvatar(const std::string& newName, const std::string& newAvatar);
  void UpdateStar() const { SaveToRemote(); }

  // Changes; each saves, then pushes its event.
  void UpdateCoin(int64_t dCoin, const std::string& itemId = "Other", bool needUpdateRemote = false,
                  int64_t coinCollected = 0);
  void UpdateHeart(int dHeart);
  void UpdateLeaf(int dLeaf);
  void UpdateFreeSpin(int dFreeSpin);
  void BuyPower(int dPower);
  void BuyBullet(int dBullet);
  void BuyHeart(int dHeart);
  void BuyLeaf(int dLeaf);
  void BuyShowHiddenBlock();

  // Consumption: true when one unit was used, false (nothing changed) when none was left.
  bool UsePower();
  bool UseFreeSpin();
  bool UseHeart();
  /// Not saved here: the next save writes the new count.
  bool UseShowHiddenBlock();

  void SaveBullet(int numBullet);
  void UpdateGameParam(int dKilledEnemy, int dBreakBrick, int64_t dCollectedCoin);
  bool EnoughCoin(int64_t amount) const { return coin >= amount; }
  bool HasFreeSpin() const { return freeSpin > 0; }

  bool operator==(const User&) const = default;
};
