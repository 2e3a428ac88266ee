// The queue between the network thread and the main thread.
#include "online/socketio/client_event.h"

namespace socketio {
namespace {

// Holds events between the thread that adds them and the one that drains them, under a byte
// budget. Push adds an event's weight to bytes_ and Poll takes the same weight off, both under
// mutex_. An event with parsed JSON counts three times its text.
size_t Weight(const ClientEvent& event) {
  const size_t text = event.text.size() + event.name.size();
  return event.json ? 3 * text : text;
}

}  // namespace

bool EventQueue::Push(ClientEvent event) {
  std::lock_guard<std::mutex> lock(mutex_);
  const size_t bytes = Weight(event);
  // Only frames are dropped: the connection's own changes must all arrive.
  if (event.kind == ClientEvent::Kind::Event && bytes_ + bytes > maxBytes_) {
    ++dropped_;
    return false;
  }
  bytes_ += bytes;
  events_.push_back(std::move(event));
  return true;
}

size_t EventQueue::Poll(std::vector<ClientEvent>& out, size_t max) {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t moved = 0;
  // The note is not counted in moved, so out can grow by max + 1.
  if (dropped_ > 0) {
    ClientEvent note;
    note.kind = ClientEvent::Kind::Log;
    note.error = true;
    note.text = std::to_string(dropped_) + " incoming frames were dropped: the game had not yet handled the " +
                std::to_string(bytes_) + " bytes before them";
    out.push_back(std::move(note));
    dropped_ = 0;
  }
  while (moved < max && !events_.empty()) {
    ClientEvent& front = events_.front();
    // Weighed before the move, which takes the text and JSON away and would leave bytes_ too high.
    bytes_ -= Weight(front);
    out.push_back(std::move(front));
    events_.pop_front();
    ++moved;
  }
  return moved;
}

size_t EventQueue::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_.size();
}

}  // namespace socketio
