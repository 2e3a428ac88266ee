// The bases of the server protocol's messages. Every message knows its wire
// name and whether it is logged, both from its type's declaration and never
// written to the wire. Outgoing messages turn their fields into the frame's
// "body"; incoming ones are in message_in.h.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/bus_record.h"

class MessageBase : public BusRecord {
 public:
  explicit MessageBase(std::string name, bool logged = true) : messageName(std::move(name)), log(logged) {}
  MessageBase(const MessageBase&) = default;
  MessageBase& operator=(const MessageBase&) = default;
  ~MessageBase() override = default;

  /// Wire name, e.g. "CS_UPDATE_INFO"; never written into the body.
  std::string messageName;
  /// Whether sending or receiving it is logged.
  bool log = true;
};

class MessageOut : public MessageBase {
 public:
  using MessageBase::MessageBase;
  /// The frame's "body": the message's fields by their names.
  virtual nlohmann::ordered_json Body() const = 0;
};
