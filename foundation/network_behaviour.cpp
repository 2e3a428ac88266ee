// NetworkBehaviour: subscription of declared handlers and the outgoing
// message seam.
#include "foundation/network_behaviour.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "foundation/event_manager.h"

ENGINE_DEFINE_BEHAVIOUR(NetworkBehaviour)

namespace {
NetworkBehaviour::MessageSender& Sender() {
  static NetworkBehaviour::MessageSender sender;
  return sender;
}
}  // namespace

const HandlerTable& NetworkBehaviour::StaticHandlers() {
  static const HandlerTable table{&NetworkBehaviour::StaticType(), {}};
  return table;
}

void NetworkBehaviour::Awake() {
  // A type that was declared with ENGINE_BEHAVIOUR instead of GAME_BEHAVIOUR
  // would silently lose its handlers: refuse it at its first creation.
  if (handlers().type != &type())
    throw std::logic_error(type().name + " must be declared with GAME_BEHAVIOUR and GAME_DEFINE_BEHAVIOUR");
  SubscribeDeclared(HandlerDecl::Kind::ServerMessage, eventDicInThis);
  SubscribeGameEvents();
  OnCreate();
}

void NetworkBehaviour::OnDestroy() {
  OnDestroying();
  UnsubscribeRecorded(eventDicInThis);
  UnsubscribeGameEvents();
}

void NetworkBehaviour::SubscribeDeclared(HandlerDecl::Kind kind, HandlerMap& record) {
  for (const HandlerDecl& decl : handlers().declarations) {
    if (decl.kind != kind) continue;
    // The life token guards a push that is still walking a subscriber list
    // holding this object after it was freed (destroyed immediately mid-push).
    EventManager::AddEvent(decl.messageName, this,
                           [self = this, life = lifeToken().Watch(), &decl](EventArgs args) {
                             if (!life.expired()) decl.invoke(*self, args);
                           });
    record[decl.messageName] = &decl;
  }
}

void NetworkBehaviour::UnsubscribeRecorded(HandlerMap& record) {
  for (const auto& [name, decl] : record) EventManager::RemoveEvent(name, this);
  record.clear();
}

void NetworkBehaviour::SendMessage(const MessageOut& message) { Send(message); }

void NetworkBehaviour::Send(const MessageOut& message) {
  if (Sender()) Sender()(message);
}

void NetworkBehaviour::SetMessageSender(MessageSender sender) { Sender() = std::move(sender); }
