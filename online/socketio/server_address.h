// Where the realtime server is: the parts of its address that the WebSocket
// connection needs. The address's path is the Socket.IO endpoint (the
// built-in one ends in "/socket.io/"), not a namespace: the game talks on the
// root namespace only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace socketio {

struct ServerAddress {
  bool secure = false;         ///< https:// or wss://: TLS with the peer verified
  std::string host;            ///< a name or an IP address (IPv6 without brackets)
  std::string port;            ///< decimal; 80 or 443 when the address gives none
  std::string path = "/socket.io/";
  std::string query;           ///< the address's own query, without "?"

  /// The WebSocket request target: the path with Engine.IO's version and
  /// transport in the query, and the address's own query after them.
  std::string Target() const;
  /// The Host header: the host, bracketed when IPv6, and the port unless it is
  /// the scheme's usual one.
  std::string HostHeader() const;
};

/// Parses an http, https, ws or wss address. Any user name and password in it
/// are dropped (the server is not asked for them). Returns nullopt and sets
/// `error` to one line saying why for anything else.
std::optional<ServerAddress> ParseServerAddress(std::string_view url, std::string* error = nullptr);

}  // namespace socketio
