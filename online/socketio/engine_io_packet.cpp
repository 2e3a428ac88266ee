// Engine.IO packet encoding and the handshake.
#include "online/socketio/engine_io_packet.h"

#include <nlohmann/json.hpp>

namespace socketio::eio {

// Translates between WebSocket text frames and typed packets, and reads the JSON that opens a
// session. Decode and Encode rely on PacketType's values being the type characters themselves, so
// a cast is the whole conversion. Decode does not copy the data, so the frame must outlive the
// packet.
std::optional<Packet> Decode(std::string_view frame) {
  if (frame.empty() || frame.front() < '0' || frame.front() > '6') return std::nullopt;
  return Packet{static_cast<PacketType>(frame.front()), frame.substr(1)};
}

std::string Encode(PacketType type, std::string_view data) {
  std::string frame(1, static_cast<char>(type));
  frame += data;
  return frame;
}

std::optional<Handshake> ParseHandshake(std::string_view json, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<Handshake> {
    if (error) *error = why;
    return std::nullopt;
  };
  const nlohmann::json open = nlohmann::json::parse(json, nullptr, false);
  // With exceptions off, bad JSON parses to a discarded value, which is not an object either.
  if (!open.is_object()) return fail("the open packet is not a JSON object");
  Handshake handshake;
  const auto sid = open.find("sid");
  if (sid == open.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
    return fail("the open packet has no session id");
  handshake.sid = sid->get<std::string>();
  for (auto [key, field] : {std::pair{"pingInterval", &handshake.pingIntervalMs},
                            std::pair{"pingTimeout", &handshake.pingTimeoutMs},
                            std::pair{"maxPayload", &handshake.maxPayload}}) {
    const auto it = open.find(key);
    // A missing number keeps Handshake's default, while a present 0, -5 or 2.5 refuses the
    // handshake.
    if (it == open.end()) continue;
    if (!it->is_number_integer() || it->get<int64_t>() <= 0) return fail("the open packet's timings are not positive whole numbers");
    *field = it->get<int64_t>();
  }
  return handshake;
}

}  // namespace socketio::eio
