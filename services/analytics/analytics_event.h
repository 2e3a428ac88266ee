// One analytics or attribution event as our collector kit keeps and sends it:
// an id unique to this install (so that the server keeps a batch sent twice
// only once), where it comes from, its name and integer parameters, when it
// happened (UTC milliseconds) and, only while the player allows personalised
// analytics, the player id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace analytics {

struct AnalyticsEvent {
  std::string id;
  std::string source;  ///< "analytics" or "attribution"
  std::string name;
  std::vector<std::pair<std::string, int>> params;
  int64_t timeMs = 0;
  std::string playerId;  ///< "" when not personalised
};

nlohmann::json ToJson(const AnalyticsEvent& event);
/// nullopt when `json` is not an event of this shape (a damaged queue file).
std::optional<AnalyticsEvent> EventFromJson(const nlohmann::json& json);

}  // namespace analytics
