// NetworkBehaviour: the lowest base of every game behaviour on the bus. It
// owns the creation and destruction order of all its descendants:
//   creation:    server-message handlers subscribed, then BaseBehaviour's
//                game-event handlers, then the derived type's OnCreate();
//   destruction: the derived type's OnDestroying(), then the server-message
//                handlers removed, then the game-event handlers.
// Awake and OnDestroy are final so a derived behaviour cannot skip these base
// steps by forgetting to call up: it puts its own work in OnCreate and
// OnDestroying instead. A behaviour created on an inactive object is
// subscribed when it first becomes active (that is when it is created, in the
// engine's sense); afterwards deactivation does not unsubscribe it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/handler_table.h"

class MessageOut;

class NetworkBehaviour : public eng::Behaviour {
  ENGINE_BEHAVIOUR(NetworkBehaviour, eng::Behaviour)

 public:
  /// Message name -> declared handler of what this object subscribed.
  using HandlerMap = std::map<std::string, const HandlerDecl*, std::less<>>;
  /// Receives what SendMessage passes on (the realtime connection).
  using MessageSender = std::function<void(const MessageOut&)>;

  static const HandlerTable& StaticHandlers();
  /// The handler table of this object's type.
  virtual const HandlerTable& handlers() const { return StaticHandlers(); }

  void Awake() final;
  void OnDestroy() final;

  /// Sends an outgoing server message through the installed sender. Until the
  /// realtime connection installs one, the message is dropped.
  void SendMessage(const MessageOut& message);
  /// The same for code that is not a behaviour (dialog services, tools).
  static void Send(const MessageOut& message);
  /// Installs the sender (the connection does this at its start); an empty
  /// function restores dropping.
  static void SetMessageSender(MessageSender sender);

 protected:
  /// The derived type's creation work; runs after every subscription.
  virtual void OnCreate() {}
  /// The derived type's destruction work; runs before the unsubscriptions.
  virtual void OnDestroying() {}

  /// Subscribes this object's declared handlers of one kind, recording them.
  void SubscribeDeclared(HandlerDecl::Kind kind, HandlerMap& record);
  /// Removes every subscription recorded in `record`.
  void UnsubscribeRecorded(HandlerMap& record);

  /// This object's server-message handlers, as subscribed.
  HandlerMap eventDicInThis;

 private:
  // BaseBehaviour's steps, placed between the server-message steps and the
  // derived hooks. Private virtual: only the base that overrides them as
  // final takes part.
  virtual void SubscribeGameEvents() {}
  virtual void UnsubscribeGameEvents() {}
};
