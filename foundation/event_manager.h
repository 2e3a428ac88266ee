// EventManager: the process-wide publish/subscribe bus keyed by message name.
// Behaviours do not call AddEvent/RemoveEvent by hand: BaseBehaviour and
// NetworkBehaviour subscribe the handlers their type declares at creation and
// remove them at destruction. Used from the main thread only, so it has no locks.
//
// Delivery rules:
//  - subscribers are called one after another in the order they registered;
//  - a push walks the subscribers registered when it began: subscriptions
//    added or removed by a handler take effect from the next push;
//  - an exception thrown by a handler ends the push and reaches the publisher.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bus_record.h"

struct BaseEvent;

class EventManager {
 public:
  /// The handler bound to one subscriber; called with the pushed arguments.
  using Handler = std::function<void(EventArgs)>;
  /// Identity of a subscriber (the behaviour itself for declared handlers).
  using Subscriber = const void*;

  struct Subscription {
    Subscriber subscriber;
    Handler handler;
  };

  /// The subscribers of one message name in registration order. Copy on
  /// write: a push holds the current list while handlers may change it.
  class SubscriberMap {
   public:
    SubscriberMap() : list_(std::make_shared<std::vector<Subscription>>()) {}
    /// Adds the subscriber at the end, or replaces its handler in place when it
    /// is already subscribed (one handler per subscriber and name).
    void Set(Subscriber subscriber, Handler handler);
    /// False when the subscriber had no subscription here.
    bool Remove(Subscriber subscriber);
    bool Contains(Subscriber subscriber) const;
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    std::shared_ptr<const std::vector<Subscription>> Snapshot() const { return list_; }

   private:
    void Unshare();
    std::shared_ptr<std::vector<Subscription>> list_;
  };

  using Table = std::map<std::string, SubscriberMap, std::less<>>;

  EventManager() = delete;

  /// Subscribes `subscriber` with `handler` under `messageName`; creates the
  /// name's subscriber map on first use.
  static void AddEvent(std::string_view messageName, Subscriber subscriber, Handler handler);
  /// Removes the subscriber's subscription under the name if there is one. An
  /// emptied subscriber map stays in the table.
  static void RemoveEvent(std::string_view messageName, Subscriber subscriber);
  /// Pushes under the event's messageName with the event as the only argument.
  static void PushEvent(const BaseEvent& event);
  /// Pushes under an explicit name with an explicit argument list. Silent when
  /// nobody subscribed to the name.
  static void PushEvent(std::string_view messageName, EventArgs args);
  static void PushEvent(std::string_view messageName, std::initializer_list<const BusRecord*> args) {
    PushEvent(messageName, EventArgs(args.begin(), args.size()));
  }

  /// Drops every subscription (a fresh process's bus). Behaviours that are
  /// still alive lose their handlers; their later removal does nothing.
  static void RemoveAll() { table().clear(); }
  /// Every subscription, by message name (for inspection and tests).
  static const Table& allEventDic() { return table(); }
  /// Subscribers under a name; 0 when the name was never used.
  static size_t SubscriberCount(std::string_view messageName);

 private:
  static Table& table();
};
