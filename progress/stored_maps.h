// Reading the two progress maps kept as JSON objects: the eaten hearts
// ("pref_heart_map") and the best stars per level ("pref_num_star_levels").
// Every entry is range-checked before it is converted; the entries that do
// not fit are reported in one log line per map, so one bad entry never costs
// the rest of the map.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace stored_maps {

/// Hearts: key -> 1. A null text is an empty map; anything else but an object
/// throws std::runtime_error. An entry whose value is not a whole number in
/// the range of an int still marks its heart as eaten, with the value 1.
std::map<std::string, int> ParseHeartMap(const nlohmann::json& json);

/// Stars: level -> best stars. A null text is an empty map; anything else but
/// an object throws std::runtime_error. Levels are decimal 1..MAX_LEVEL and
/// values whole numbers; stars outside 0..3 are clamped, other entries dropped.
std::map<int, int> ParseStarMap(const nlohmann::json& json);

}  // namespace stored_maps
