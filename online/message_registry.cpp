// Registration and look-up of message types.
#include "online/message_registry.h"

#include "online/message_in.h"

// Looks up both the name and the type before inserting, so a refused declaration leaves the two
// maps as they were and in step with each other.
void MessageRegistry::AddOut(std::type_index type, const std::string& name) {
  const auto byName = messageOutMap.find(name);
  const auto byType = typeByMessageInMap.find(type);
  if (byName != messageOutMap.end() && byName->second == type) return;
  if (byName != messageOutMap.end() || byType != typeByMessageInMap.end())
    throw std::logic_error("MessageRegistry: " + name + " or its type is already declared otherwise");
  messageOutMap.emplace(name, type);
  typeByMessageInMap.emplace(type, name);
}

// Only the name has to be unique here; one type may stand under several names. inTypes_ remembers
// the type because two factories cannot be compared.
void MessageRegistry::AddIn(const std::string& name, std::type_index type, Factory make) {
  const auto known = inTypes_.find(name);
  if (known != inTypes_.end()) {
    if (known->second == type) return;
    throw std::logic_error("MessageRegistry: " + name + " is already declared for another type");
  }
  inTypes_.emplace(name, type);
  messageInMap.emplace(name, std::move(make));
}

const std::string& MessageRegistry::NameOf(const MessageOut& message) const {
  // typeid gives the object's dynamic type, so a class derived from a declared one needs a
  // declaration of its own.
  const auto it = typeByMessageInMap.find(std::type_index(typeid(message)));
  if (it == typeByMessageInMap.end())
    throw std::invalid_argument("the message type of \"" + message.messageName + "\" has no registered name");
  return it->second;
}

const MessageRegistry::Factory* MessageRegistry::FindIn(std::string_view name) const {
  const auto it = messageInMap.find(name);
  return it == messageInMap.end() ? nullptr : &it->second;
}
