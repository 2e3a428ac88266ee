// The registries of message types by name, built once from the catalogue:
// incoming names to the type to decode into, outgoing types to their names
// and back. This layer declares its own messages; the progress store declares
// the profile's (which carry its PlayerInfo) before the connection starts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

class MessageIn;
class MessageOut;

class MessageRegistry {
 public:
  using Factory = std::function<std::unique_ptr<MessageIn>()>;

  /// Incoming name -> how to make the type it decodes into.
  std::map<std::string, Factory, std::less<>> messageInMap;
  /// Outgoing type -> its name.
  std::map<std::type_index, std::string> typeByMessageInMap;
  /// Outgoing name -> its type.
  std::map<std::string, std::type_index, std::less<>> messageOutMap;

  /// Declares an outgoing type. Declaring the same pair again changes nothing;
  /// a name or a type already declared otherwise throws std::logic_error.
  template <class T>
  void DeclareOut(const std::string& name) {
    AddOut(std::type_index(typeid(T)), name);
  }
  /// Declares an incoming type under `name`, with the same rules.
  template <class T>
  void DeclareIn(const std::string& name) {
    AddIn(name, std::type_index(typeid(T)), [] { return std::unique_ptr<MessageIn>(std::make_unique<T>()); });
  }

  /// The name of the message's type; throws std::invalid_argument when its
  /// type was never declared.
  const std::string& NameOf(const MessageOut& message) const;
  /// The type registered for an incoming name, or nullptr.
  const Factory* FindIn(std::string_view name) const;

 private:
  void AddOut(std::type_index type, const std::string& name);
  void AddIn(const std::string& name, std::type_index type, Factory make);
  std::map<std::string, std::type_index, std::less<>> inTypes_;
};

/// Declares every message this layer owns (the catalogue less the profile's).
void DeclareOnlineMessages(MessageRegistry& registry);
