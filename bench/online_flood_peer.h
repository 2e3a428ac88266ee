// A minimal Socket.IO server for the connection benchmarks, in process: it
// takes one WebSocket connection on loopback, opens the Engine.IO session
// and the root namespace, then sends one frame over and over at a steady
// rate until it is stopped. It reads nothing after the handshake and never
// pings, so all the network work left is the game's.
#pragma once

#include <utility>  // Asio's awaitable.hpp uses std::exchange without including it

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

namespace bench_support {

class FloodPeer {
 public:
  /// Sends `frame` (the JSON text of {"name", "body"}) `perSecond` times a second.
  FloodPeer(std::string frame, int perSecond) : frame_(Event(frame)), perSecond_(perSecond) {
    acceptor_.non_blocking(true);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FloodPeer() {
    stop_ = true;
    if (int fd = fd_.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/socket.io/"; }
  uint64_t sent() const { return sent_; }

 private:
  /// The Engine.IO message carrying the Socket.IO event ["msg", frame].
  static std::string Event(const std::string& frame) { return "42" + nlohmann::json::array({"msg", frame}).dump(); }

  void Serve() {
    namespace websocket = boost::beast::websocket;
    using tcp = boost::asio::ip::tcp;
    try {
      tcp::socket socket(io_);
      for (;;) {
        boost::system::error_code ec;
        acceptor_.accept(socket, ec);
        if (!ec) break;
        if (stop_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      socket.non_blocking(false);
      fd_ = socket.native_handle();
      websocket::stream<tcp::socket> ws(std::move(socket));
      ws.accept();
      ws.text(true);
      ws.write(boost::asio::buffer(std::string(
          R"(0{"sid":"bench","upgrades":[],"pingInterval":600000,"pingTimeout":600000,"maxPayload":1000000})")));
      boost::beast::flat_buffer join;
      ws.read(join);  // "40"
      ws.write(boost::asio::buffer(std::string(R"(40{"sid":"bench-root"})")));
      const auto start = std::chrono::steady_clock::now();
      while (!stop_) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (static_cast<double>(sent_) < elapsed * perSecond_ && !stop_) {
          ws.write(boost::asio::buffer(frame_));
          ++sent_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    } catch (const std::exception&) {
      // Stopped (the socket shut down under a write) or the game went away.
    }
  }

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_{io_, {boost::asio::ip::make_address("127.0.0.1"), 0}};
  std::string frame_;
  int perSecond_;
  std::atomic<bool> stop_{false};
  std::atomic<int> fd_{-1};
  std::atomic<uint64_t> sent_{0};
  std::thread thread_;
};

}  // namespace bench_support
