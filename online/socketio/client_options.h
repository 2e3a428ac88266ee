// How the Socket.IO client connects and reconnects. The defaults are those of
// Socket.IO's own clients: WebSocket only, 20 s to connect, reconnection for
// as long as the game runs, waits doubling from 1 s up to 5 s, each moved at
// random by up to half of itself so that many games coming back together do
// not knock at the same moment.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace socketio {

struct ClientOptions {
  /// From the start of an attempt to the server's answer to the namespace
  /// connection (name lookup, TCP, TLS, WebSocket and both handshakes).
  std::chrono::milliseconds timeout{20000};
  bool reconnection = true;
  std::chrono::milliseconds reconnectionDelay{1000};     ///< wait before the first retry
  std::chrono::milliseconds reconnectionDelayMax{5000};  ///< waits grow up to this
  double randomizationFactor = 0.5;                      ///< 0..1: share of a wait moved at random
  /// Incoming frames longer than this are read to their end and dropped; the
  /// connection stays. Replies of the game are a few kilobytes.
  size_t maxFrameBytes = 1 << 20;
  /// Incoming text waiting for the main thread; beyond it frames are dropped
  /// (and counted) until the game has caught up.
  size_t maxQueuedBytes = 16 << 20;
  /// A PEM file of certificate authorities trusted besides the system's
  /// (tests, a studio's own authority); empty: the system's only.
  std::string caFile;
};

/// The wait before reconnection attempt `attempt` (1, 2, ...): the first
/// delay doubled per earlier attempt, capped at the maximum, then moved by up
/// to randomizationFactor of itself either way, `unit` (0 <= unit < 1) saying
/// how far; never above the maximum.
std::chrono::milliseconds ReconnectDelay(int attempt, const ClientOptions& options, double unit);

}  // namespace socketio
