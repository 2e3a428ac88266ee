// Engine.IO protocol 4 packets as they travel in WebSocket text frames: one
// packet per frame, a type digit followed by its data. The server opens with
// the handshake (type 0) and pings (2); the client answers each ping with a
// pong (3) and carries Socket.IO packets in messages (4).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace socketio::eio {

enum class PacketType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

struct Packet {
  PacketType type = PacketType::Noop;
  std::string_view data;  ///< what follows the type digit (a view into the frame)
};

/// The packet of one text frame; nullopt for an empty frame or an unknown type.
std::optional<Packet> Decode(std::string_view frame);
std::string Encode(PacketType type, std::string_view data = {});

/// What the server's open packet says about the connection.
struct Handshake {
  std::string sid;
  int64_t pingIntervalMs = 25000;  ///< the server pings this often
  int64_t pingTimeoutMs = 20000;   ///< and gives up this long after a ping without a pong
  int64_t maxPayload = 1000000;    ///< bytes the server takes in one packet
};

/// Reads the open packet's JSON. Returns nullopt and sets `error` when it is
/// not an object with a string "sid" and positive whole-number timings.
std::optional<Handshake> ParseHandshake(std::string_view json, std::string* error = nullptr);

}  // namespace socketio::eio
