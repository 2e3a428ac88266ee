// The Socket.IO client's shutdown, many times over against the game server:
// closed at once, in the middle of its handshake, and once connected with
// frames on their way; with the full wait and with none, so that the network
// thread is sometimes left to end on its own after its client is gone. Run
// under AddressSanitizer, a thread or handler that outlives what it touches
// fails it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "online/socketio/client.h"
#include "tests/online/node_process.h"

namespace {

using namespace std::chrono_literals;

TEST(ClientShutdownStress, ConnectingAndClosingManyTimesLeavesNothingBehind) {
  if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed";
  online_test::GameServerProcess server({});
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  const std::optional<socketio::ServerAddress> address = socketio::ParseServerAddress(server.Url(), &error);
  ASSERT_TRUE(address) << error;
  socketio::ClientOptions options;
  options.reconnectionDelay = 5ms;
  options.reconnectionDelayMax = 20ms;
  int connected = 0;
  for (int i = 0; i < 120; ++i) {
    auto client = std::make_unique<socketio::Client>(*address, options);
    client->Open();
    switch (i % 3) {
      case 0: break;  // before the thread has done anything
      case 1: std::this_thread::sleep_for(std::chrono::milliseconds(i % 7)); break;  // somewhere in the handshake
      case 2: {
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!client->IsConnected() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
        connected += client->IsConnected();
        for (int k = 0; k < 20; ++k) client->Emit("msg", R"({"name":"CS_GET_RANK","body":{}})");
        break;
      }
    }
    client->Close(i % 4 == 0 ? 0ms : 1000ms);
    std::vector<socketio::ClientEvent> events;
    client->Poll(events, 10000);
    client->Emit("msg", "{}");  // after the close: nothing happens
    client.reset();
  }
  EXPECT_GT(connected, 30) << "most of the waits for the connection saw it come up";
}

}  // namespace
