// The receive path: one "msg" argument, on the main thread.
#include <exception>

#include "online/connection_log.h"
#include "online/connection_manager.h"
#include "online/message_in.h"
#include "online/message_registry.h"
#include "online/messages/wire_fields.h"
#include "online/redaction.h"
#include "online/wire_parse.h"

namespace {

/// The frame's body, not copied: an object, or JSON text holding one (parsed
/// into `holder`); absent or null is an empty body.
const nlohmann::json& BodyOf(const nlohmann::json& frame, nlohmann::json& holder) {
  const auto body = frame.find("body");
  // The assignment yields a reference to `holder`, so the result stays valid only while both the
  // frame and the holder live.
  if (body == frame.end() || body->is_null()) return holder = nlohmann::json::object();
  if (body->is_string()) return holder = wire::ParseFrameText(body->get_ref<const std::string&>());
  return *body;
}

}  // namespace

void ConnectionManager::OnMessage(const std::string& argument, const nlohmann::json* parsed) {
  try {
    nlohmann::json parsedHere;
    if (!parsed) parsedHere = wire::ParseFrameText(argument);
    // Either source is used by reference, so a frame already parsed is neither parsed again nor
    // copied.
    const nlohmann::json& frame = parsed ? *parsed : parsedHere;
    // These throws end in the catch below, so a malformed frame is logged along with its argument
    // and goes no further.
    if (!frame.is_object()) throw wire::FieldError("the frame is not a {\"name\", \"body\"} object");
    const auto nameField = frame.find("name");
    if (nameField == frame.end() || !nameField->is_string()) throw wire::FieldError("the frame has no message name");
    const std::string& name = nameField->get_ref<const std::string&>();
    // A name with no factory is not treated as an exception: it is logged and the message dropped.
    const MessageRegistry::Factory* make = Registry().FindIn(name);
    if (!make) {
      ConnectionLog::Error("ConnectionManager: Could not find handler for message: ", argument);
      return;
    }
    const std::shared_ptr<MessageIn> message = (*make)();
    nlohmann::json bodyHolder;
    message->ReadBody(BodyOf(frame, bodyHolder));
    if (message->log && ConnectionLog::VerboseOn())
      ConnectionLog::Verbose("ConnectionManager: Receiver message: " + name + " | " +
                             redaction::MaskJson(message->ToJson()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // The message's own reaction comes before the bus, so handlers run after it has taken effect.
    // If Execute throws, the handlers get nothing.
    message->Execute();
    message->PushEventThis();
  } catch (const std::exception& e) {
    ConnectionLog::Error("ConnectionManager: Error when handler for message: ", argument);
    // The reason has a line of its own, since a long argument can fill the one above up to the
    // cut.
    ConnectionLog::Error(std::string("ConnectionManager: ") + e.what());
  }
}
