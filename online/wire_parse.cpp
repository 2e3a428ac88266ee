// Depth-limited JSON parsing. The depth is found by one pass over the text
// before nlohmann's plain parser runs: its callback parser, which could
// check the depth on the way, is several times slower.
#include "online/wire_parse.h"

#include <stdexcept>
#include <string>

#include "online/socketio/json_depth.h"

namespace wire {

nlohmann::json ParseFrameText(std::string_view text) {
  if (socketio::JsonDepth(text) > kMaxDepth)
    throw std::runtime_error("the JSON is nested deeper than " + std::to_string(kMaxDepth) + " levels");
  return nlohmann::json::parse(text);
}

}  // namespace wire
