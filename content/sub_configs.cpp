// JSON of the wheel, angel-gift and ad mediation records, and their built-in values.
#include "content/sub_configs.h"

#include "config/build_settings.h"
#include "foundation/json_fields.h"

using nlohmann::json;

namespace {

// The braces give three of the four fields; weight keeps its default of 1, so built-in prizes are
// equally likely. The enum is cast because the record stores a plain int.
WheelItemConfig WheelItem(int id, WheelItemType type, int value) { return {id, static_cast<int>(type), value}; }
GiftAngleItemConfig GiftItem(GiftAngleType type, int num) { return {static_cast<int>(type), num}; }

// Works for any record with a ToJson and keeps the order of the items. The array is created
// explicitly so that an empty list is written as [] rather than null.
template <class Item>
nlohmann::ordered_json ItemsToJson(const std::vector<Item>& items) {
  auto array = nlohmann::ordered_json::array();
  for (const Item& item : items) array.push_back(item.ToJson());
  return array;
}

}  // namespace

// Fields are read separately into out, so a key that is missing leaves that field as the caller
// prepared it.
void WheelItemConfig::Read(const json& j, WheelItemConfig& out) {
  json_fields::ReadOrLog(j, "id", out.id, "WheelItemConfig");
  json_fields::ReadOrLog(j, "type", out.type, "WheelItemConfig");
  json_fields::ReadOrLog(j, "value", out.value, "WheelItemConfig");
  json_fields::ReadOrLog(j, "weight", out.weight, "WheelItemConfig");
}

nlohmann::ordered_json WheelItemConfig::ToJson() const {
  // The ordered type keeps keys in the order they are added. The built-in first prize becomes
  // {"id":1,"type":0,"value":10}, with COIN written as 0.
  nlohmann::ordered_json j = {{"id", id}, {"type", type}, {"value", value}};
  // Equal chances are the usual table: written only when they differ.
  if (weight != 1) j["weight"] = weight;
  // A reader must start from a default item to get weight 1 back when the key was left out.
  return j;
}

// Eight prizes with ids 1 to 8, each of weight 1, so each has a chance of 1 in 8. Each entry gives
// id, kind and amount.
std::vector<WheelItemConfig> WheelConfig::BuiltInItems() {
  using T = WheelItemType;
  return {WheelItem(1, T::COIN, 10),   WheelItem(2, T::COIN, 100),  WheelItem(3, T::BULLET, 2),
          WheelItem(4, T::HEART, 1),   WheelItem(5, T::COIN, 200),  WheelItem(6, T::BULLET, 10),
          WheelItem(7, T::FREE_SPIN, 2), WheelItem(8, T::HEART, 2)};
}

// The caller chooses the fallback by what it passes in out: a new WheelConfig gives built-in
// values, a copy of the current one keeps the current values.
void WheelConfig::Read(const json& j, WheelConfig& out) {
  json_fields::ReadOrLog(j, "feeSpin", out.feeSpin, "WheelConfig");
  json_fields::ReadOrLog(j, "timeToNextFreeSpin", out.timeToNextFreeSpin, "WheelConfig");
  json_fields::ReadOrLog(j, "wheelItems", out.wheelItems, "WheelConfig");
}

nlohmann::ordered_json WheelConfig::ToJson() const {
  return {{"feeSpin", feeSpin}, {"timeToNextFreeSpin", timeToNextFreeSpin}, {"wheelItems", ItemsToJson(wheelItems)}};
}

void GiftAngleItemConfig::Read(const json& j, GiftAngleItemConfig& out) {
  json_fields::ReadOrLog(j, "type", out.type, "GiftAngleItemConfig");
  json_fields::ReadOrLog(j, "num", out.num, "GiftAngleItemConfig");
}

nlohmann::ordered_json GiftAngleItemConfig::ToJson() const { return {{"type", type}, {"num", num}}; }

// The type numbers here are those of GiftAngleType, which differ from the wheel's above 3: 4 is
// LEAF here but FREE_SPIN there.
std::vector<GiftAngleItemConfig> GiftAngleConfig::BuiltInItems() {
  using T = GiftAngleType;
  return {GiftItem(T::COIN, 150), GiftItem(T::POWER, 2), GiftItem(T::BULLET, 10), GiftItem(T::HEART, 1)};
}

void GiftAngleConfig::Read(const json& j, GiftAngleConfig& out) {
  json_fields::ReadOrLog(j, "giftAngleItems", out.giftAngleItems, "GiftAngleConfig");
}

nlohmann::ordered_json GiftAngleConfig::ToJson() const { return {{"giftAngleItems", ItemsToJson(giftAngleItems)}}; }

// Every new record starts with the build's identifiers, so Read can be given a text that overrides
// just some of them.
AdMediationConfig::AdMediationConfig()
    : SDK_KEY(build_settings::kAdSdkKey),
      AD_NETWORK_APP_ID(build_settings::kAdNetworkAppId),
      AD_BANNER_ID(build_settings::kAdBannerId),
      AD_INTER_ID(build_settings::kAdInterId),
      AD_REWARD_ID(build_settings::kAdRewardId) {}

// Each identifier is replaced separately, so one record can mix fetched and earlier values.
void AdMediationConfig::Read(const json& j, AdMediationConfig& out) {
  json_fields::ReadOrLog(j, "SDK_KEY", out.SDK_KEY, "AdMediationConfig");
  json_fields::ReadOrLog(j, "AD_NETWORK_APP_ID", out.AD_NETWORK_APP_ID, "AdMediationConfig");
  json_fields::ReadOrLog(j, "AD_BANNER_ID", out.AD_BANNER_ID, "AdMediationConfig");
  json_fields::ReadOrLog(j, "AD_INTER_ID", out.AD_INTER_ID, "AdMediationConfig");
  json_fields::ReadOrLog(j, "AD_REWARD_ID", out.AD_REWARD_ID, "AdMediationConfig");
}

nlohmann::ordered_json AdMediationConfig::ToJson() const {
  return {{"SDK_KEY", SDK_KEY},
          {"AD_NETWORK_APP_ID", AD_NETWORK_APP_ID},
          {"AD_BANNER_ID", AD_BANNER_ID},
          {"AD_INTER_ID", AD_INTER_ID},
          {"AD_REWARD_ID", AD_REWARD_ID}};
}
