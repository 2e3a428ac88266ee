// ConnectionManager, for now only its sending side, as a seam: the realtime
// Socket.IO client that owns the connection is built later. Until a socket
// exists every message is dropped, exactly as the connection drops messages
// sent before it is made; tests and the later client attach an emitter.
#pragma once

#include <functional>
#include <string>

class MessageOut;

class ConnectionManager {
 public:
  /// Emits one Socket.IO event with a single text argument.
  using Emitter = std::function<void(const std::string& eventName, const std::string& argument)>;

  /// Drops the message while the remote configuration switches server sending
  /// off or no socket exists; otherwise emits "msg" with the JSON text of
  /// {"name", "body"} and logs "ConnectionManager: Send message: " + name + " | " + body.
  /// Errors are logged and not passed to the caller.
  static void SendMessage(const MessageOut& message);

  /// Attaches the socket's emitter (nullptr: no socket, messages are dropped).
  static void SetEmitter(Emitter emitter);
  static bool HasSocket();
};
