// Depth-limited JSON parsing.
#include "online/wire_parse.h"

#include <stdexcept>
#include <string>

namespace wire {

nlohmann::json ParseFrameText(std::string_view text) {
  return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  });
}

}  // namespace wire
