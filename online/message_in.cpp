// The shared fields of incoming messages, and their two ways out.
#include "online/message_in.h"

#include "foundation/event_manager.h"
#include "online/connection_manager.h"
#include "online/messages/wire_fields.h"

// A throw part-way leaves the fields read before it already set, so a message that threw must be
// dropped, not used.
void MessageIn::ReadBody(const nlohmann::json& body) {
  if (!body.is_object()) throw wire::FieldError(std::string("the body is ") + body.type_name() + ", not an object");
  wire::Read(body, "status", status);
  wire::Read(body, "msg", msg);
  wire::Read(body, "accessToken", accessToken);
  ReadFields(body);
}

// ordered_json keeps the order of insertion, so the shared fields come out ahead of the type's
// own.
nlohmann::ordered_json MessageIn::ToJson() const {
  nlohmann::ordered_json out;
  out["status"] = status;
  out["msg"] = wire::NoneIfEmpty(msg);
  out["accessToken"] = wire::NoneIfEmpty(accessToken);
  WriteFields(out);
  return out;
}

void MessageIn::SendMessage(const MessageOut& message) { ConnectionManager::SendMessage(message); }

// Handlers get a pointer to this message, not a copy.
void MessageIn::PushEventThis() const { EventManager::PushEvent(messageName, {this}); }
