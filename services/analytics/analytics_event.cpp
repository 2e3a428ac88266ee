#include "services/analytics/analytics_event.h"

#include <nlohmann/json.hpp>

namespace analytics {

nlohmann::json ToJson(const AnalyticsEvent& e) {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : e.params) params[key] = value;
  nlohmann::json j = {{"id", e.id}, {"source", e.source}, {"name", e.name}, {"params", std::move(params)}, {"time", e.timeMs}};
  if (!e.playerId.empty()) j["playerId"] = e.playerId;
  return j;
}

std::optional<AnalyticsEvent> EventFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto text = [&](const char* key) -> const std::string* {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
  };
  const std::string *id = text("id"), *source = text("source"), *name = text("name");
  const auto time = j.find("time");
  const auto params = j.find("params");
  if (!id || !source || !name || time == j.end() || !time->is_number_integer() || params == j.end() || !params->is_object())
    return std::nullopt;
  AnalyticsEvent e{*id, *source, *name, {}, time->get<int64_t>(), ""};
  for (const auto& [key, value] : params->items()) {
    if (!value.is_number_integer()) return std::nullopt;
    e.params.emplace_back(key, value.get<int>());
  }
  if (const std::string* player = text("playerId")) e.playerId = *player;
  return e;
}

}  // namespace analytics
