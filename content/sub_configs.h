// The structured parts of the remote configuration: the lucky wheel, the
// angel gifts and the ad mediation identifiers. Each is a plain record whose
// JSON keys are its field names; Read keeps built-in values for missing keys.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

enum class WheelItemType { COIN = 0, POWER = 1, BULLET = 2, HEART = 3, FREE_SPIN = 4, LEAF = 5 };

struct WheelItemConfig {
  int id = 0;
  int type = 0;  ///< a WheelItemType value; other numbers are kept as read
  int value = 0;
  /// Relative chance of landing on this prize; every prize 1 (the default)
  /// makes them equally likely.
  int weight = 1;

  static void Read(const nlohmann::json& json, WheelItemConfig& out);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const WheelItemConfig&) const = default;
};

struct WheelConfig {
  int feeSpin = 100;                  ///< coins per paid spin
  float timeToNextFreeSpin = 1800.f;  ///< seconds between free spins
  std::vector<WheelItemConfig> wheelItems = BuiltInItems();

  static std::vector<WheelItemConfig> BuiltInItems();
  static void Read(const nlohmann::json& json, WheelConfig& out);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const WheelConfig&) const = default;
};

enum class GiftAngleType { COIN = 0, POWER = 1, BULLET = 2, HEART = 3, LEAF = 4 };

struct GiftAngleItemConfig {
  int type = 0;  ///< a GiftAngleType value
  int num = 0;

  static void Read(const nlohmann::json& json, GiftAngleItemConfig& out);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const GiftAngleItemConfig&) const = default;
};

struct GiftAngleConfig {
  std::vector<GiftAngleItemConfig> giftAngleItems = BuiltInItems();

  static std::vector<GiftAngleItemConfig> BuiltInItems();
  static void Read(const nlohmann::json& json, GiftAngleConfig& out);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const GiftAngleConfig&) const = default;
};

/// Identifiers of the ad mediation kit; built-in values are build settings.
struct AdMediationConfig {
  std::string SDK_KEY;            ///< 86 characters
  std::string AD_NETWORK_APP_ID;  ///< the ad network's published application id form, 38 characters
  std::string AD_BANNER_ID;       ///< 16 hexadecimal digits
  std::string AD_INTER_ID;        ///< 16 hexadecimal digits
  std::string AD_REWARD_ID;       ///< 16 hexadecimal digits

  AdMediationConfig();
  static void Read(const nlohmann::json& json, AdMediationConfig& out);
  nlohmann::ordered_json ToJson() const;
  bool operator==(const AdMediationConfig&) const = default;
};
