// The base of client-to-server messages. A message knows its wire name and
// turns its own fields into the frame body. The full catalogue of messages
// and the registries that map names to types come with the realtime client.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class MessageBase {
 public:
  explicit MessageBase(std::string name, bool logged = true) : messageName(std::move(name)), log(logged) {}
  virtual ~MessageBase() = default;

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
