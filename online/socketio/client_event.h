// What the network thread hands to the main thread: the connection's changes,
// the events that arrived and its log lines, in the order they happened.
// A queue with a byte budget carries them across.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace socketio {

struct ClientEvent {
  enum class Kind {
    Connect,       ///< the first connection of the client's life is up
    Reconnect,     ///< a later connection is up
    Disconnect,    ///< a connection was lost; `text` says why
    Reconnecting,  ///< attempt number `attempt` is about to start
    Event,         ///< an event arrived: `name`, and `text` its first argument as JSON text
    Log,           ///< a line for the log; `error` for an error line
  };
  Kind kind = Kind::Log;
  std::string name;
  std::string text;
  int attempt = 0;
  bool error = false;
  /// Event: the first argument as JSON, parsed on the network thread when it
  /// was JSON text (so the main thread need not), or the argument itself;
  /// null when it is not JSON or nests deeper than kMaxArgumentDepth.
  std::shared_ptr<const nlohmann::json> json;

  static constexpr int kMaxArgumentDepth = 64;
};

/// Many producers (the network thread), one consumer (the main thread).
class EventQueue {
 public:
  explicit EventQueue(size_t maxBytes) : maxBytes_(maxBytes) {}

  /// Queues the event; an Event beyond the byte budget (its text, and about
  /// twice that again for its parsed form) is dropped and counted.
  /// Returns whether it was queued.
  bool Push(ClientEvent event);
  /// Moves up to `max` events, oldest first, to the end of `out`; when events
  /// were dropped since the last call, a Log event saying how many comes first.
  size_t Poll(std::vector<ClientEvent>& out, size_t max);
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::deque<ClientEvent> events_;
  size_t bytes_ = 0;
  size_t maxBytes_;
  uint64_t dropped_ = 0;
};

}  // namespace socketio
