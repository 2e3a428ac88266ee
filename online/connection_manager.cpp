// The sending path of the realtime connection (seam until the client exists).
#include "online/connection_manager.h"

#include <exception>

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "online/message_out.h"

namespace {

ConnectionManager::Emitter emitter;

}  // namespace

void ConnectionManager::SetEmitter(Emitter newEmitter) { emitter = std::move(newEmitter); }

bool ConnectionManager::HasSocket() { return static_cast<bool>(emitter); }

void ConnectionManager::SendMessage(const MessageOut& message) {
  if (!RemoteAppConfig::CONFIG.enableLogServer) return;
  if (!HasSocket()) return;
  try {
    const nlohmann::ordered_json body = message.Body();
    const nlohmann::ordered_json frame = {{"name", message.messageName}, {"body", body}};
    emitter("msg", frame.dump());
    if (message.log) AppUtils::Log("ConnectionManager: Send message: " + message.messageName + " | " + body.dump());
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string("ConnectionManager: Send message failed: ") + error.what());
  }
}
