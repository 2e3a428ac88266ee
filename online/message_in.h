// MessageIn: the base of every server-to-client message. Besides its own
// fields each carries "status" (0 is success), "msg" and "accessToken"; an
// absent key leaves its field at the default, and a field of the wrong type
// refuses the whole message (wire_fields.h), so a damaged reply never
// reaches a reaction or the store.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "online/message_out.h"

// Owned by a shared pointer on the receive path, so that a reply kept for the
// store is held until the end of the frame instead of copied.
class MessageIn : public MessageBase, public std::enable_shared_from_this<MessageIn> {
 public:
  using MessageBase::MessageBase;

  int status = 0;
  std::string msg;          ///< the server's text; not read by the game
  std::string accessToken;  ///< a secret: only ever stored protected, logged as "***"

  bool IsSuccess() const { return status == 0; }

  /// The type's own reaction, run before the bus handlers (on the main thread).
  virtual void Execute() {}

  /// Fills the message from a frame body: the shared fields, then the type's
  /// own. Throws wire::FieldError for a field of the wrong type or range.
  void ReadBody(const nlohmann::json& body);
  /// The message as the game writes it: the shared fields, then its own.
  nlohmann::ordered_json ToJson() const;

  /// Sends straight to the connection (the follow-up requests of a reply).
  static void SendMessage(const MessageOut& message);
  /// Pushes this message on the bus under its own name.
  void PushEventThis() const;

 protected:
  virtual void ReadFields(const nlohmann::json& /*body*/) {}
  virtual void WriteFields(nlohmann::ordered_json& /*out*/) const {}
};
