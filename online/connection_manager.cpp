// ConnectionManager: start-up, the connection's life, sending and the pump.
#include "online/connection_manager.h"

#include <chrono>
#include <exception>

#include "content/remote_app_config.h"
#include "foundation/handler_list.h"
#include "online/connection_log.h"
#include "online/connection_state.h"
#include "online/message_out.h"
#include "online/message_registry.h"
#include "online/online_hooks.h"
#include "online/redaction.h"
#include "online/stored_replies.h"

GAME_DEFINE_BEHAVIOUR(ConnectionManager)

using connection_state::State;

namespace connection_state {
// One instance for all source files that share the connection, built on first use.
State& Get() {
  static State state;
  return state;
}
}  // namespace connection_state

namespace {

State& S() { return connection_state::Get(); }

/// Hands a frame to the socket now, or keeps it for the next session.
void Emit(std::string frame) {
  State& s = S();
  if (s.emitter) return s.emitter("msg", frame);
  if (ConnectionManager::connected) return s.client->Emit("msg", frame);
  // When full, the oldest frame makes room: the 201st frame pushes out the first. StartSession
  // reports the count.
  if (s.pending.size() >= ConnectionManager::kMaxPending) {
    s.pending.pop_front();
    ++s.pendingDropped;
  }
  s.pending.push_back(std::move(frame));
}

void Deliver(const socketio::ClientEvent& event) {
  using Kind = socketio::ClientEvent::Kind;
  switch (event.kind) {
    case Kind::Connect:
    case Kind::Reconnect:
      // Must be set before Pump calls StartSession; otherwise the session's opening messages would
      // land in the pending queue instead of going to the socket.
      ConnectionManager::connected = true;
      ConnectionLog::Verbose(event.kind == Kind::Connect ? "ConnectionManager: OnConnect" : "ConnectionManager: OnReconnect");
      break;
    case Kind::Disconnect:
      ConnectionManager::connected = false;
      ConnectionLog::Verbose("ConnectionManager: OnDisconnect");
      ConnectionLog::Verbose("ConnectionManager: the connection was lost: " + event.text);
      break;
    case Kind::Reconnecting:
      ConnectionLog::Verbose("ConnectionManager: OnReconnecting");
      break;
    case Kind::Event:
      // "msg" is the only event the game subscribes to.
      if (event.name == "msg") ConnectionManager::OnMessage(event.text, event.json.get());
      break;
    case Kind::Log:
      if (event.error) ConnectionLog::Error("ConnectionManager: " + event.text);
      else ConnectionLog::Verbose("ConnectionManager: " + event.text);
      break;
  }
}

}  // namespace

void ConnectionManager::InitConnection() {
  ConnectionLog::Verbose("ConnectionManager: InitConnection");
  try {
    // Creates the singleton whose Update runs Pump. It comes before the connection because without
    // it nothing would deliver the client's events.
    Instance();
    LoadAllMessage();
    MakeConnection();
  } catch (const std::exception& e) {
    ConnectionLog::Error(std::string("ConnectionManager: InitConnection failed: ") + e.what());
  }
}

MessageRegistry& ConnectionManager::Registry() {
  // The lambda runs on the first call only, so the message types are declared once and later calls
  // return the same registry.
  static MessageRegistry registry = [] {
    MessageRegistry r;
    DeclareOnlineMessages(r);
    return r;
  }();
  return registry;
}

// Called for its side effect: the registry is built at start-up rather than when the first message
// needs it.
void ConnectionManager::LoadAllMessage() { Registry(); }

void ConnectionManager::MakeConnection() {
  State& s = S();
  const std::string& url = RemoteAppConfig::CONFIG.serverUrl;
  // An open client for another address does not stop here; it is replaced below.
  if (s.client && s.client->IsOpen() && s.clientUrl == url) return;
  ConnectionLog::Verbose("ConnectionManager: MakeConnection: " + redaction::MaskUrl(url));
  std::string why;
  // Parsed before the old connection is closed, so an unusable address leaves a working connection
  // in place.
  const std::optional<socketio::ServerAddress> address = socketio::ParseServerAddress(url, &why);
  if (!address) {
    ConnectionLog::Error("ConnectionManager: the server address \"" + redaction::MaskUrl(url) +
                         "\" cannot be used: " + why);
    return;
  }
  // This also empties the pending frames and clientUrl, so the new address may be stored only
  // after it.
  CloseConnection();
  s.client = std::make_unique<socketio::Client>(*address, options);
  s.clientUrl = url;
  s.client->Open();
}

// Can be called with no client. The emitter and the count of dropped frames stay; undelivered
// events and pending frames are lost.
void ConnectionManager::CloseConnection() {
  State& s = S();
  if (s.client) s.client->Close();
  s.client.reset();
  s.polled.clear();
  s.nextPolled = 0;
  s.clientUrl.clear();
  s.pending.clear();
  connected = false;
}

void ConnectionManager::SetEmitter(Emitter emitter) { S().emitter = std::move(emitter); }

// A client counts even while it is offline. That lets SendMessage go on to Emit, which keeps the
// frame for the next session.
bool ConnectionManager::HasSocket() { return S().emitter || S().client; }

void ConnectionManager::SendMessage(const MessageOut& message) {
  if (!RemoteAppConfig::CONFIG.enableLogServer) return;
  if (!HasSocket()) return;
  try {
    const std::string& name = Registry().NameOf(message);
    const nlohmann::ordered_json body = message.Body();
    const nlohmann::ordered_json frame = {{"name", name}, {"body", body}};
    // With the `replace` handler, invalid UTF-8 in a field becomes the replacement character; the
    // default handler would throw and the message would be lost.
    Emit(frame.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (message.log && ConnectionLog::VerboseOn())
      ConnectionLog::Verbose("ConnectionManager: Send message: " + name + " | " +
                             redaction::MaskJson(body).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::exception& e) {
    ConnectionLog::Error("ConnectionManager: Send message " + message.messageName + " failed: " + e.what());
  }
}

// Runs right after a Connect or Reconnect event. The order matters: session start, then login on
// the first connection, then the frames kept while offline.
void ConnectionManager::StartSession(bool first) {
  OnlineHooks& hooks = OnlineHooks::Current();
  if (hooks.initSession) SendMessage(*hooks.initSession());
  // Sent by the connection itself: the remote switch for view events does not apply.
  if (first && hooks.loginEvent) SendMessage(*hooks.loginEvent());
  State& s = S();
  if (s.pendingDropped > 0)
    ConnectionLog::Verbose("ConnectionManager: " + std::to_string(s.pendingDropped) +
                           " messages sent while offline were dropped (the oldest)");
  s.pendingDropped = 0;
  // Sent straight to the client, past Emit, in the order they were queued.
  for (std::string& frame : s.pending) s.client->Emit("msg", frame);
  s.pending.clear();
}

void ConnectionManager::Pump() {
  // Done before the deliveries, so lines logged by this frame's events wait until the next frame.
  ConnectionLog::Write();
  State& s = S();
  // The pump measures its own share of the frame (not game time): a flood of
  // large replies is spread over frames instead of taking one whole.
  const auto start = std::chrono::steady_clock::now();
  // The client is checked on every round because an event's handler may close the connection.
  for (size_t delivered = 0; delivered < kMaxDeliveriesPerFrame && s.client; ++delivered) {
    // A new batch is taken only when the last one is used up. If the time budget ends after 10 of
    // 32 events, nextPolled is 10 and the next frame goes on with the eleventh.
    if (s.nextPolled == s.polled.size()) {
      s.polled.clear();
      s.nextPolled = 0;
      if (s.client->Poll(s.polled, kPollBatch) == 0 && s.polled.empty()) break;
    }
    // Moved out of the batch before delivery: a handler that calls CloseConnection clears
    // `polled`, and a reference into it would dangle.
    const socketio::ClientEvent event = std::move(s.polled[s.nextPolled++]);
    // Caught for each event, so one that fails does not hold up those behind it.
    try {
      Deliver(event);
      using Kind = socketio::ClientEvent::Kind;
      if (event.kind == Kind::Connect || event.kind == Kind::Reconnect) StartSession(event.kind == Kind::Connect);
    } catch (const std::exception& e) {
      ConnectionLog::Error(std::string("ConnectionManager: ") + e.what());
    }
    if (std::chrono::steady_clock::now() - start > kDeliveryBudget) break;
  }
  stored_replies::Flush();
}

// The log is written last and past its budget, because no later Pump will do it and closing may
// still add lines.
void ConnectionManager::OnSingletonDestroy() {
  ConnectionLog::Verbose("ConnectionManager: OnDestroy");
  stored_replies::Flush();
  CloseConnection();
  ConnectionLog::WriteAll();
}

// Stored replies are dropped here, not flushed as at shutdown. The log is cleared last so that
// lines queued by the steps before it go too.
void ConnectionManager::ResetForTests() {
  CloseConnection();
  stored_replies::DropPending();
  State& s = S();
  s.emitter = nullptr;
  s.pendingDropped = 0;
  s.polled.clear();
  s.nextPolled = 0;
  options = socketio::ClientOptions();
  OnlineHooks::Current() = OnlineHooks();
  ConnectionLog::Clear();
}
