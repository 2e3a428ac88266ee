/*
 * Turns events into JSON objects and back, for both the request body and the lines of the queue
 * file. Writing accepts what it is given, while reading checks types and ranges and refuses the
 * whole event when a required part does not fit.
 */
#include "services/analytics/analytics_event.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace analytics {
namespace {
// A whole number of the JSON that fits `out` (an unsigned one may not).
bool WholeNumber(const nlohmann::json& v, int64_t min, int64_t max, int64_t& out) {
  // Must come first, because is_number_integer is also true for unsigned values. Comparing before
  // the cast keeps 9223372036854775808 from turning negative.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(max)) return false;
    out = static_cast<int64_t>(v.get<uint64_t>());
    return out >= min;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<int64_t>();
  return out >= min && out <= max;
}
}  // namespace

nlohmann::json ToJson(const AnalyticsEvent& e) {
  // Made an object explicitly, so an event without parameters is written as {} and not null, which
  // EventFromJson would refuse.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : e.params) params[key] = value;
  nlohmann::json j = {{"id", e.id}, {"source", e.source}, {"name", e.name}, {"params", std::move(params)}, {"time", e.timeMs}};
  if (!e.playerId.empty()) j["playerId"] = e.playerId;
  return j;
}

std::optional<AnalyticsEvent> EventFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  // The pointers lead into j, so nothing is copied until the event has passed the checks.
  const auto text = [&](const char* key) -> const std::string* {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
  };
  const std::string *id = text("id"), *source = text("source"), *name = text("name");
  const auto time = j.find("time");
  const auto params = j.find("params");
  int64_t timeMs = 0;
  if (!id || !source || !name || time == j.end() || !WholeNumber(*time, 0, INT64_MAX, timeMs) || params == j.end() ||
      !params->is_object())
    return std::nullopt;
  AnalyticsEvent e{*id, *source, *name, {}, timeMs, ""};
  for (const auto& [key, value] : params->items()) {
    int64_t number = 0;
    // One parameter outside int, such as 2147483648, refuses the event instead of being cut short.
    if (!WholeNumber(value, INT_MIN, INT_MAX, number)) return std::nullopt;
    e.params.emplace_back(key, static_cast<int>(number));
  }
  if (const std::string* player = text("playerId")) e.playerId = *player;
  return e;
}

}  // namespace analytics
