// The bus's subscriber table and delivery; see event_manager.h for the rules.
#include "foundation/event_manager.h"

#include <algorithm>

#include "foundation/events.h"

void EventManager::SubscriberMap::Unshare() {
  // A push in progress holds the current list: give the change its own copy so
  // the running delivery keeps walking the subscribers it started with.
  if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Subscription>>(*list_);
}

void EventManager::SubscriberMap::Set(Subscriber subscriber, Handler handler) {
  Unshare();
  for (Subscription& s : *list_) {
    if (s.subscriber == subscriber) {
      s.handler = std::move(handler);
      return;
    }
  }
  list_->push_back({subscriber, std::move(handler)});
}

bool EventManager::SubscriberMap::Remove(Subscriber subscriber) {
  if (!Contains(subscriber)) return false;
  Unshare();
  auto it = std::find_if(list_->begin(), list_->end(), [&](const Subscription& s) { return s.subscriber == subscriber; });
  list_->erase(it);
  return true;
}

bool EventManager::SubscriberMap::Contains(Subscriber subscriber) const {
  return std::any_of(list_->begin(), list_->end(), [&](const Subscription& s) { return s.subscriber == subscriber; });
}

EventManager::Table& EventManager::table() {
  static Table allEventDic;
  return allEventDic;
}

void EventManager::AddEvent(std::string_view messageName, Subscriber subscriber, Handler handler) {
  Table& t = table();
  auto it = t.find(messageName);
  if (it == t.end()) it = t.emplace(std::string(messageName), SubscriberMap()).first;
  it->second.Set(subscriber, std::move(handler));
}

void EventManager::RemoveEvent(std::string_view messageName, Subscriber subscriber) {
  Table& t = table();
  auto it = t.find(messageName);
  if (it != t.end()) it->second.Remove(subscriber);
}

void EventManager::PushEvent(const BaseEvent& event) {
  const BusRecord* args[1] = {&event};
  PushEvent(event.messageName, EventArgs(args));
}

void EventManager::PushEvent(std::string_view messageName, EventArgs args) {
  Table& t = table();
  auto it = t.find(messageName);
  if (it == t.end()) return;
  // Holding the snapshot keeps it alive and unchanged for the whole delivery.
  const auto subscribers = it->second.Snapshot();
  for (const Subscription& s : *subscribers) s.handler(args);
}

size_t EventManager::SubscriberCount(std::string_view messageName) {
  const Table& t = table();
  auto it = t.find(messageName);
  return it == t.end() ? 0 : it->second.size();
}
