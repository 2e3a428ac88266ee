// Range-checked reading of the heart and star maps.
#include "progress/stored_maps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/json_fields.h"

namespace stored_maps {
namespace {

constexpr int kMaxStars = 3;
constexpr int kEatenHeart = 1;
// A log line names this many refused entries, then counts the rest.
constexpr int kEntriesNamed = 5;

// Collects the entries a map could not take as they were, for one log line.
class Refusals {
 public:
  explicit Refusals(std::string map) : map_(std::move(map)) {}
  void Add(std::string_view key, const nlohmann::json& value, std::string_view what) {
    if (count_++ >= kEntriesNamed) return;
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > json_fields::kShownValueLength) shown = shown.substr(0, json_fields::kShownValueLength) + "...";
    std::string name(key.substr(0, json_fields::kShownValueLength));
    entries_ += (entries_.empty() ? "" : "; ") + ("\"" + name + "\": " + shown + " " + std::string(what));
  }
  ~Refusals() {
    if (count_ == 0) return;
    std::string more = count_ > kEntriesNamed ? " (and " + std::to_string(count_ - kEntriesNamed) + " more)" : "";
    AppUtils::LogError("GameManager: the stored " + map_ + " has " + std::to_string(count_) +
                       " entries out of range: " + entries_ + more);
  }
  Refusals(const Refusals&) = delete;
  Refusals& operator=(const Refusals&) = delete;

 private:
  std::string map_;
  std::string entries_;
  int count_ = 0;
};

void RequireObject(const nlohmann::json& json, const char* map) {
  if (!json.is_object()) throw std::runtime_error(std::string("the ") + map + " is not a JSON object");
}

// A level key: plain decimal digits naming a level of the normal mode.
bool ParseLevel(std::string_view key, int& level) {
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
  return ec == std::errc() && end == key.data() + key.size() && level >= 1 && level <= Constant::MAX_LEVEL;
}

// A whole number of any size (3, 3.0, 1e10), clamped to 0..3; `clamped` says
// whether it had to be.
bool ParseStars(const nlohmann::json& value, int& stars, bool& clamped) {
  if (!value.is_number()) return false;
  const double number = value.is_number_float() ? value.get<double>()
                        : value.is_number_unsigned() ? static_cast<double>(value.get<uint64_t>())
                                                     : static_cast<double>(value.get<int64_t>());
  if (!std::isfinite(number) || number != std::floor(number)) return false;
  clamped = number < 0 || number > kMaxStars;
  stars = number <= 0 ? 0 : number >= kMaxStars ? kMaxStars : static_cast<int>(number);
  return true;
}

}  // namespace

std::map<std::string, int> ParseHeartMap(const nlohmann::json& json) {
  std::map<std::string, int> hearts;
  if (json.is_null()) return hearts;
  RequireObject(json, "heart map");
  Refusals refusals("heart map");
  for (const auto& [key, value] : json.items()) {
    int eaten = 0;
    if (!json_fields::Convert(value, eaten)) {
      refusals.Add(key, value, "kept as eaten");
      eaten = kEatenHeart;
    }
    hearts[key] = eaten;
  }
  return hearts;
}

std::map<int, int> ParseStarMap(const nlohmann::json& json) {
  std::map<int, int> stars;
  if (json.is_null()) return stars;
  RequireObject(json, "star map");
  Refusals refusals("star map");
  for (const auto& [key, value] : json.items()) {
    int level = 0, count = 0;
    bool clamped = false;
    if (!ParseLevel(key, level)) {
      refusals.Add(key, value, "dropped (not a level)");
    } else if (!ParseStars(value, count, clamped)) {
      refusals.Add(key, value, "dropped (not a number of stars)");
    } else {
      if (clamped) refusals.Add(key, value, "clamped to " + std::to_string(count));
      stars[level] = count;
    }
  }
  return stars;
}

}  // namespace stored_maps
