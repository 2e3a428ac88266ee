// The connection's type-level state shared by its source files (main thread
// only): the client, the test seam, and what waits for the next session.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "online/connection_manager.h"
#include "online/socketio/client.h"

namespace connection_state {

struct State {
  std::unique_ptr<socketio::Client> client;  ///< the Socket.IO manager and its root socket
  std::string clientUrl;                     ///< the address it was made for
  ConnectionManager::Emitter emitter;
  std::deque<std::string> pending;           ///< frames sent while the connection was down
  uint64_t pendingDropped = 0;
  std::vector<socketio::ClientEvent> polled;  ///< taken from the client, not yet delivered
  size_t nextPolled = 0;
};

State& Get();

}  // namespace connection_state
