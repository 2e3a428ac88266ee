// Parsing of JSON text that comes from outside (a frame, a stored reply):
// nesting deeper than any message of the game is refused at once, so that
// nothing later recurses through it.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace wire {

inline constexpr int kMaxDepth = 64;

/// Parses `text`; throws nlohmann's parse error on bad JSON and
/// std::runtime_error on nesting deeper than kMaxDepth.
nlohmann::json ParseFrameText(std::string_view text);

}  // namespace wire
