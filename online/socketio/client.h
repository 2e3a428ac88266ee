// A Socket.IO client for one server: Engine.IO 4 over a WebSocket (plain, or
// TLS with the server's certificate and host name verified), the root
// namespace, text events. All network work runs on the client's own thread;
// what happens there reaches the caller only through Poll, in order, so the
// caller decides on which thread and when it is handled.
//
// The client reconnects by itself after a failed attempt or a lost
// connection, however the connection ended (the server gone, restarted or
// ending the session), with the waits of ClientOptions. Emits while no
// connection is up are dropped and counted; the caller keeps what it wants to
// send later.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "online/socketio/client_event.h"
#include "online/socketio/client_options.h"
#include "online/socketio/server_address.h"

namespace socketio {

class Client {
 public:
  Client(ServerAddress address, ClientOptions options);
  /// Closes, waiting up to a second for the network thread.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  /// Starts the network thread, which connects and keeps the connection. Once.
  void Open();
  /// Ends the connection and the network thread, waiting up to `wait` for it.
  /// A name lookup the system cannot cut short may outlast the wait; the
  /// thread then ends on its own and nothing it does reaches the caller, and
  /// the process waits for it (a few seconds at most) before it ends.
  void Close(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

  /// True while a connection is up (any thread).
  bool IsConnected() const;
  /// True from Open to Close.
  bool IsOpen() const { return thread_.joinable(); }

  /// Emits event `name` with one text argument (the thread that opened the
  /// client; nothing happens before Open or after Close).
  void Emit(std::string_view name, std::string_view textArgument);

  /// Moves up to `max` of what happened, oldest first, to the end of `out`.
  size_t Poll(std::vector<ClientEvent>& out, size_t max);

  const ServerAddress& address() const { return address_; }

 private:
  struct Core;
  ServerAddress address_;
  std::shared_ptr<Core> core_;
  std::thread thread_;
  bool opened_ = false;
};

}  // namespace socketio
