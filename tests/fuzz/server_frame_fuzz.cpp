// Fuzzes what the realtime server sends: any bytes as one WebSocket text
// frame go through the Engine.IO and Socket.IO decoding the client's network
// thread does, and the "msg" argument (or the bytes themselves) through the
// receive path on the main thread, which must catch everything; the log line
// masking must take any text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "online/connection_log.h"
#include "online/connection_manager.h"
#include "online/redaction.h"
#include "online/socketio/engine_io_packet.h"
#include "online/socketio/socket_io_packet.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

void Receive(const std::string& argument) {
  try {
    ConnectionManager::OnMessage(argument);
  } catch (...) {
    std::abort();  // the receive path lets nothing out
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::MemoryPrefs store;
  AntiCheatPref::SetStore(&store);
  eng::SetLogSink([](eng::LogLevel, std::string_view) {});
  const std::string frame(reinterpret_cast<const char*>(data), size);

  if (const auto packet = socketio::eio::Decode(frame); packet && packet->type == socketio::eio::PacketType::Message) {
    if (const auto message = socketio::sio::Decode(packet->data)) {
      socketio::eio::ParseHandshake(message->payload);
      socketio::sio::ConnectErrorMessage(message->payload);
      if (const auto event = socketio::sio::ParseEvent(message->payload); event && !event->args.empty())
        Receive(event->args[0].is_string() ? event->args[0].get<std::string>() : event->args[0].dump());
    }
  }
  Receive(frame);
  const std::string masked = redaction::MaskText(frame);
  if (masked.size() + 64 < frame.size() / 2) std::abort();  // masking replaces values, it does not eat the text
  ConnectionLog::Clear();
  return 0;
}
