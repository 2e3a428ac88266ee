// Socket.IO protocol 5 packets, carried in Engine.IO messages:
//   <type digit>[<attachments>-][<namespace>,][<ack id>][<JSON payload>]
// The namespace is left out for the root one ("/"). The game connects to the
// root namespace and exchanges events there; binary attachments are not used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace socketio::sio {

enum class PacketType : int {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

struct Packet {
  PacketType type = PacketType::Event;
  std::string nsp = "/";
  std::optional<uint64_t> ackId;
  int attachments = 0;       ///< binary packets only
  std::string_view payload;  ///< the JSON text, possibly empty (a view into the input)
};

/// Splits one packet into its parts; the payload is not parsed. Returns
/// nullopt and sets `error` for an unknown type or a malformed header.
std::optional<Packet> Decode(std::string_view text, std::string* error = nullptr);

/// "0" + namespace: asks to join a namespace (the root one gives "0").
std::string EncodeConnect(std::string_view nsp = "/");
/// "2" + namespace + the JSON array [eventName, argument].
std::string EncodeEvent(std::string_view eventName, const nlohmann::json& argument, std::string_view nsp = "/");

/// An event: its name and its arguments.
struct Event {
  std::string name;
  nlohmann::json args = nlohmann::json::array();  ///< every argument after the name
};

/// Parses an event's payload: a JSON array whose first element is the name.
/// JSON nested deeper than `maxDepth` is refused, so that nothing later
/// recurses through it.
std::optional<Event> ParseEvent(std::string_view payload, std::string* error = nullptr, int maxDepth = 64);

/// The reason a connect error gives ({"message": ...}), or the payload itself.
std::string ConnectErrorMessage(std::string_view payload);

}  // namespace socketio::sio
