// ConnectionManager: the game's one connection to its realtime server. It
// turns outgoing messages into frames, frames into incoming messages, runs a
// message's own reaction and then hands it to the bus, where the handlers
// declared for its name receive it.
//
// Threads: the Socket.IO client does its network work on its own thread;
// everything it reports (connect, reconnect, disconnect, the frames that
// arrived, its log lines) waits in its queue until the connection's
// singleton delivers it on the main thread at the next frame, at most
// kMaxDeliveriesPerFrame or kDeliveryBudget of a frame, so that a flood
// cannot take a frame's time.
// Failures of any kind are logged and the connection stays; nothing ever
// waits on a reply, so with no server the game plays as it does offline.
//
// Sessions: the first connection sends "CS_INIT_SESSION" and the "Login" log
// event; every reconnection sends "CS_INIT_SESSION" again. Messages sent
// while the connection is down are kept (up to kMaxPending) and go out right
// after the next session start, which the server needs first.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/singleton.h"
#include "online/socketio/client_options.h"

class MessageOut;
class MessageRegistry;

class ConnectionManager : public Singleton<ConnectionManager> {
  GAME_BEHAVIOUR(ConnectionManager, Singleton<ConnectionManager>)

 public:
  /// Emits one Socket.IO event with a single text argument (the test seam
  /// that stands in for a connected socket).
  using Emitter = std::function<void(const std::string& eventName, const std::string& argument)>;

  static constexpr size_t kMaxDeliveriesPerFrame = 256;
  /// The share of a frame deliveries may take (at least one is made).
  static constexpr std::chrono::microseconds kDeliveryBudget{4000};
  static constexpr size_t kPollBatch = 32;
  static constexpr size_t kMaxPending = 200;

  /// True between a (re)connection and the next disconnection.
  static inline bool connected = false;
  /// The options of the next MakeConnection (Socket.IO's usual ones, see
  /// client_options.h).
  static inline socketio::ClientOptions options;

  /// Start-up, once: the singleton, the registries, then the connection.
  /// Errors are logged and end the call.
  static void InitConnection();
  /// Builds the registries of message types (once; later calls do nothing).
  static void LoadAllMessage();
  static MessageRegistry& Registry();
  /// Connects to RemoteAppConfig::CONFIG.serverUrl, unless a connection to that
  /// address is already there (it reconnects by itself).
  static void MakeConnection();
  /// Ends the connection (the singleton does this when it is destroyed).
  static void CloseConnection();

  /// Drops the message while the remote configuration switches server sending
  /// off or no socket exists; otherwise emits "msg" with the JSON text of
  /// {"name", "body"} and logs "ConnectionManager: Send message: " + name +
  /// " | " + body. Errors are logged and not passed to the caller.
  static void SendMessage(const MessageOut& message);

  /// The receive path of one "msg" argument (JSON text): decode, log, the
  /// message's Execute, then the bus. Every failure is caught and logged.
  /// `parsed`, when given, is the argument already parsed (off this thread).
  static void OnMessage(const std::string& argument, const nlohmann::json* parsed = nullptr);

  /// Delivers what the client reported since the last frame and writes the
  /// queued log lines. Run by the singleton every frame.
  static void Pump();

  /// Stands a function in for the connected socket (nullptr: none).
  static void SetEmitter(Emitter emitter);
  static bool HasSocket();

  /// The connection closed, the queues emptied, the options and switches back
  /// to their start (the registries stay: they never change).
  static void ResetForTests();

  void Init() override {}
  void Update() override { Pump(); }

 protected:
  void OnSingletonDestroy() override;

 private:
  static void StartSession(bool first);
};
