// The network side of the Socket.IO client, on Boost.Beast and Asio with
// C++20 coroutines, all on the client's one thread:
//   Core::Run      attempts, waits between them, reports each change;
//   Core::Attempt  name lookup, TCP, TLS, WebSocket, the Engine.IO handshake
//                  and the namespace connection, all under one deadline;
//   Core::Serve    the reader: pings answered, events handed over (their
//                  argument already parsed, to spare the main thread), frames
//                  too long read to their end and dropped;
//   Live           the connection's socket, its queue of frames to write and
//                  the heartbeat that notices a server gone silent.
#include <utility>  // Asio's awaitable.hpp uses std::exchange without including it

#include "online/socketio/client.h"

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>
#include <random>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "online/socketio/engine_io_packet.h"
#include "online/socketio/json_depth.h"
#include "online/socketio/socket_io_packet.h"

namespace socketio {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using asio::use_awaitable;
using Kind = ClientEvent::Kind;
using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

namespace {

constexpr size_t kReadChunk = 64 * 1024;
/// Frames beyond this are not even read to their end: the connection closes.
constexpr size_t kHardFrameLimit = size_t{64} << 20;
/// Frames waiting to be written while the server does not read; more are dropped.
constexpr size_t kMaxOutbox = 1000;
/// A server's heartbeat timings are taken up to a day, so that adding them stays in range.
constexpr int64_t kMaxHeartbeatMs = 24LL * 3600 * 1000;

bool IsIpAddress(const std::string& host) {
  boost::system::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

std::string Excerpt(std::string_view text) {
  constexpr size_t kShown = 80;
  std::string shown(text.substr(0, kShown));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text.size() > kShown ? shown + "..." : shown;
}

/// One connection: the WebSocket, the frames waiting to be written, and the
/// heartbeat. Shared by the reader and the write handlers, so that whichever
/// finishes last frees it.
template <class Ws>
struct Live : std::enable_shared_from_this<Live<Ws>> {
  template <class... Args>
  explicit Live(asio::io_context& io, Args&&... args) : ws(std::forward<Args>(args)...), heartbeat(io) {}

  Ws ws;
  asio::steady_timer heartbeat;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  bool writing = false;
  bool over = false;
  bool silent = false;  ///< ended because the server went quiet
  uint64_t droppedWrites = 0;

  void Send(std::string frame) {
    if (over) return;
    if (outbox.size() >= kMaxOutbox) {
      ++droppedWrites;
      return;
    }
    outbox.push_back(std::move(frame));
    Flush();
  }

  void Flush() {
    if (writing || over || outbox.empty()) return;
    writing = true;
    // Elements of a deque keep their place while others are added at the end.
    ws.async_write(asio::buffer(outbox.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->writing = false;
      if (ec) return self->End();
      self->outbox.pop_front();
      self->Flush();
    });
  }

  /// Closes the socket: every pending operation ends with an error.
  void End() {
    if (over) return;
    over = true;
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
    heartbeat.cancel();
  }

  /// Restarts the wait after which a server that sent nothing counts as gone.
  void ArmHeartbeat(std::chrono::milliseconds quiet) {
    if (over) return;
    heartbeat.expires_after(quiet);
    heartbeat.async_wait([weak = this->weak_from_this()](beast::error_code ec) {
      if (ec) return;
      if (auto self = weak.lock()) {
        self->silent = true;
        self->End();
      }
    });
  }

  /// Reads one whole WebSocket message into `text`; a message longer than
  /// `limit` is read to its end and dropped (`total` says how long it was).
  asio::awaitable<bool> ReadFrame(std::string& text, size_t limit, size_t& total) {
    buffer.clear();
    total = 0;
    bool oversized = false;
    do {
      const size_t n = co_await ws.async_read_some(buffer, kReadChunk, use_awaitable);
      total += n;
      if (total > limit) {
        oversized = true;
        buffer.clear();
      }
    } while (!ws.is_message_done());
    if (oversized) co_return false;
    text = beast::buffers_to_string(buffer.data());
    co_return true;
  }
};

/// Network threads whose close outlasted its wait. A thread simply detached
/// could still be in a TLS handshake, or reading OpenSSL's error strings,
/// when the process ends and OpenSSL frees them (its clean-up was registered
/// when the process started, so it runs after this table's destructor, which
/// waits for the threads first). Threads that have ended are joined as new
/// ones come.
class Stragglers {
 public:
  static Stragglers& Get() {
    static Stragglers table;
    return table;
  }
  void Keep(std::thread thread, std::future<void> finished) {
    std::lock_guard<std::mutex> lock(mutex_);
    JoinEnded();
    threads_.push_back({std::move(thread), std::move(finished)});
  }
  ~Stragglers() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A name lookup the system cannot cut short gets a few seconds more;
    // past them the process ends regardless.
    const auto until = std::chrono::steady_clock::now() + kLastWait;
    for (Straggler& s : threads_) {
      if (s.finished.wait_until(until) == std::future_status::ready) s.thread.join();
      else s.thread.detach();
    }
  }

 private:
  static constexpr std::chrono::seconds kLastWait{5};
  struct Straggler {
    std::thread thread;
    std::future<void> finished;
  };
  void JoinEnded() {
    for (auto it = threads_.begin(); it != threads_.end();) {
      if (it->finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++it;
        continue;
      }
      it->thread.join();
      it = threads_.erase(it);
    }
  }
  std::mutex mutex_;
  std::vector<Straggler> threads_;
};

}  // namespace

struct Client::Core {
  Core(ServerAddress a, ClientOptions o)
      : address(std::move(a)), options(std::move(o)), events(options.maxQueuedBytes), rng(std::random_device{}()) {}

  ServerAddress address;
  ClientOptions options;
  asio::io_context io;
  EventQueue events;
  std::atomic<bool> connected{false};
  std::future<void> finished;

  // Network thread only.
  bool stopping = false;
  std::unique_ptr<ssl::context> tls;
  std::function<void(std::string)> send;  ///< while a connection is up
  std::function<void()> abort;            ///< while an attempt or a connection runs
  asio::steady_timer* sleeping = nullptr; ///< the wait between attempts
  uint64_t droppedSends = 0;
  std::string lastFailure;
  std::minstd_rand rng;

  void Post(Kind kind, std::string text = {}, int attempt = 0) {
    ClientEvent event;
    event.kind = kind;
    event.text = std::move(text);
    event.attempt = attempt;
    events.Push(std::move(event));
  }
  void Log(std::string line, bool error = false) {
    ClientEvent event;
    event.kind = Kind::Log;
    event.text = std::move(line);
    event.error = error;
    events.Push(std::move(event));
  }

  void Stop() {
    stopping = true;
    if (abort) abort();
    if (sleeping) sleeping->cancel();
  }

  void MakeTlsContext() {
    tls = std::make_unique<ssl::context>(ssl::context::tls_client);
    tls->set_options(ssl::context::no_sslv2 | ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                     ssl::context::no_tlsv1_1);
    tls->set_default_verify_paths();
    if (!options.caFile.empty()) tls->load_verify_file(options.caFile);
    tls->set_verify_mode(ssl::verify_peer);
  }

  template <class Ws>
  std::shared_ptr<Live<Ws>> MakeLive() {
    if constexpr (std::is_same_v<Ws, TlsWs>) return std::make_shared<Live<Ws>>(io, io, *tls);
    else return std::make_shared<Live<Ws>>(io, io);
  }

  asio::awaitable<void> Run();
  template <class Ws>
  asio::awaitable<std::string> Attempt(bool& up, bool first);
  template <class Ws>
  asio::awaitable<std::string> Serve(Live<Ws>& live, std::chrono::milliseconds quiet);
};

asio::awaitable<void> Client::Core::Run() {
  if (address.secure) {
    try {
      MakeTlsContext();
    } catch (const std::exception& e) {
      Log(std::string("cannot set up TLS: ") + e.what(), true);
      co_return;
    }
  }
  int attempt = 0;
  bool everUp = false;
  while (!stopping) {
    if (attempt > 0) {
      Post(Kind::Reconnecting, {}, attempt);
      asio::steady_timer wait(io);
      wait.expires_after(ReconnectDelay(attempt, options, std::uniform_real_distribution<double>(0.0, 1.0)(rng)));
      sleeping = &wait;
      boost::system::error_code ignored;
      co_await wait.async_wait(asio::redirect_error(use_awaitable, ignored));
      sleeping = nullptr;
      if (stopping) break;
    }
    bool up = false;
    std::string outcome;
    try {
      if (address.secure) outcome = co_await Attempt<TlsWs>(up, !everUp);
      else outcome = co_await Attempt<PlainWs>(up, !everUp);
    } catch (const boost::system::system_error& e) {
      outcome = e.code().message();
      if (e.code().category() == asio::error::get_ssl_category()) outcome = "TLS: " + outcome;
    } catch (const std::exception& e) {
      outcome = e.what();
    }
    abort = nullptr;
    send = nullptr;
    if (up) {
      everUp = true;
      connected = false;
      lastFailure.clear();
      Post(Kind::Disconnect, outcome);
      attempt = 1;
    } else {
      if (stopping) break;
      const std::string line = "could not connect to " + address.HostHeader() + ": " + outcome;
      // Offline is normal: a failure is told once, not at every retry.
      if (line != lastFailure) Log(line, outcome.rfind("TLS: ", 0) == 0);
      lastFailure = line;
      ++attempt;
    }
    if (!options.reconnection) break;
  }
}

template <class Ws>
asio::awaitable<std::string> Client::Core::Attempt(bool& up, bool first) {
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  // The guard's handler may already be queued when the lookup ends (both at
  // the deadline) and then runs after this frame is gone: it reaches the
  // resolver only through a weak pointer.
  auto resolver = std::make_shared<tcp::resolver>(io);
  const std::weak_ptr<tcp::resolver> weakResolver = resolver;
  asio::steady_timer guard(io);
  guard.expires_at(deadline);
  guard.async_wait([weakResolver](beast::error_code ec) {
    if (auto r = weakResolver.lock(); r && !ec) r->cancel();
  });
  abort = [weakResolver] {
    if (auto r = weakResolver.lock()) r->cancel();
  };
  tcp::resolver::results_type endpoints;
  try {
    endpoints = co_await resolver->async_resolve(address.host, address.port, use_awaitable);
  } catch (const boost::system::system_error& e) {
    abort = nullptr;
    throw std::runtime_error(std::chrono::steady_clock::now() >= deadline ? "timed out looking up the host"
                                                                          : "cannot look up the host: " + e.code().message());
  }
  abort = nullptr;
  guard.cancel();
  resolver.reset();
  if (stopping) co_return std::string("stopped");

  std::shared_ptr<Live<Ws>> live = MakeLive<Ws>();
  abort = [weak = std::weak_ptr<Live<Ws>>(live)] {
    if (auto l = weak.lock()) l->End();
  };
  beast::tcp_stream& lowest = beast::get_lowest_layer(live->ws);
  lowest.expires_at(deadline);
  co_await lowest.async_connect(endpoints, use_awaitable);
  if constexpr (std::is_same_v<Ws, TlsWs>) {
    auto& tlsStream = live->ws.next_layer();
    if (!IsIpAddress(address.host) && !SSL_set_tlsext_host_name(tlsStream.native_handle(), address.host.c_str()))
      throw std::runtime_error("cannot name the host for TLS");
    tlsStream.set_verify_callback(ssl::host_name_verification(address.host));
    co_await tlsStream.async_handshake(ssl::stream_base::client, use_awaitable);
  }
  live->ws.read_message_max(kHardFrameLimit);
  live->ws.text(true);
  const std::string hostHeader = address.HostHeader();
  const std::string target = address.Target();
  co_await live->ws.async_handshake(hostHeader, target, use_awaitable);

  std::string frame;
  size_t total = 0;
  if (!co_await live->ReadFrame(frame, options.maxFrameBytes, total))
    throw std::runtime_error("the server's first frame is too long");
  const std::optional<eio::Packet> open = eio::Decode(frame);
  if (!open || open->type != eio::PacketType::Open)
    throw std::runtime_error("the server did not open an Engine.IO session: \"" + Excerpt(frame) + "\"");
  std::string why;
  const std::optional<eio::Handshake> handshake = eio::ParseHandshake(open->data, &why);
  if (!handshake) throw std::runtime_error(why);

  const std::string join = eio::Encode(eio::PacketType::Message, sio::EncodeConnect());
  co_await live->ws.async_write(asio::buffer(join), use_awaitable);
  const std::string pong = eio::Encode(eio::PacketType::Pong);
  for (;;) {
    if (!co_await live->ReadFrame(frame, options.maxFrameBytes, total)) continue;
    const std::optional<eio::Packet> packet = eio::Decode(frame);
    if (!packet) continue;
    if (packet->type == eio::PacketType::Ping) {
      co_await live->ws.async_write(asio::buffer(pong), use_awaitable);
      continue;
    }
    if (packet->type == eio::PacketType::Close) throw std::runtime_error("the server closed the session at once");
    if (packet->type != eio::PacketType::Message) continue;
    const std::optional<sio::Packet> answer = sio::Decode(packet->data);
    if (!answer || answer->nsp != "/") continue;
    if (answer->type == sio::PacketType::ConnectError)
      throw std::runtime_error("the server refused the connection: " + sio::ConnectErrorMessage(answer->payload));
    if (answer->type == sio::PacketType::Connect) break;
  }
  lowest.expires_never();

  up = true;
  connected = true;
  send = [weak = std::weak_ptr<Live<Ws>>(live), this](std::string text) {
    if (auto l = weak.lock()) l->Send(std::move(text));
    else ++droppedSends;
  };
  Post(first ? Kind::Connect : Kind::Reconnect);
  if (droppedSends > 0) {
    Log(std::to_string(droppedSends) + " messages emitted while the connection was down were dropped");
    droppedSends = 0;
  }
  const auto quiet = std::chrono::milliseconds(std::min(handshake->pingIntervalMs, kMaxHeartbeatMs) +
                                               std::min(handshake->pingTimeoutMs, kMaxHeartbeatMs));
  std::string reason = co_await Serve(*live, quiet);
  send = nullptr;
  connected = false;
  live->End();
  if (live->droppedWrites > 0)
    Log(std::to_string(live->droppedWrites) + " messages were dropped: the server was not reading them");
  co_return reason;
}

template <class Ws>
asio::awaitable<std::string> Client::Core::Serve(Live<Ws>& live, std::chrono::milliseconds quiet) {
  bool binaryTold = false;
  std::string frame;
  for (;;) {
    live.ArmHeartbeat(quiet);
    size_t total = 0;
    bool whole = false;
    try {
      whole = co_await live.ReadFrame(frame, options.maxFrameBytes, total);
    } catch (const boost::system::system_error& e) {
      if (stopping) co_return std::string("closed by the game");
      if (live.silent) co_return std::string("ping timeout: the server sent nothing for ") +
                                 std::to_string(quiet.count()) + " ms";
      co_return "transport closed: " + e.code().message();
    }
    if (!whole) {
      Log("refused a frame of " + std::to_string(total) + " bytes (the limit is " + std::to_string(options.maxFrameBytes) +
              "); the connection stays",
          true);
      continue;
    }
    if (!live.ws.got_text()) {
      if (!binaryTold) Log("binary frames are not part of the game's protocol; ignored", true);
      binaryTold = true;
      continue;
    }
    const std::optional<eio::Packet> packet = eio::Decode(frame);
    if (!packet) {
      Log("a frame that is not an Engine.IO packet was ignored: \"" + Excerpt(frame) + "\"", true);
      continue;
    }
    switch (packet->type) {
      case eio::PacketType::Ping:
        live.Send(eio::Encode(eio::PacketType::Pong));
        break;
      case eio::PacketType::Close:
        co_return std::string("the server closed the Engine.IO session");
      case eio::PacketType::Message: {
        std::string why;
        const std::optional<sio::Packet> message = sio::Decode(packet->data, &why);
        if (!message) {
          Log("a Socket.IO packet was ignored (" + why + "): \"" + Excerpt(packet->data) + "\"", true);
          break;
        }
        if (message->nsp != "/") break;
        if (message->type == sio::PacketType::Disconnect) co_return std::string("the server ended the session");
        if (message->type == sio::PacketType::BinaryEvent || message->type == sio::PacketType::BinaryAck) {
          if (!binaryTold) Log("binary events are not part of the game's protocol; ignored", true);
          binaryTold = true;
          break;
        }
        if (message->type != sio::PacketType::Event) break;
        std::optional<sio::Event> event = sio::ParseEvent(message->payload, &why);
        if (!event) {
          Log("an event was ignored (" + why + "): \"" + Excerpt(message->payload) + "\"", true);
          break;
        }
        ClientEvent arrived;
        arrived.kind = Kind::Event;
        arrived.name = std::move(event->name);
        if (!event->args.empty()) {
          nlohmann::json& first = event->args.front();
          if (first.is_string()) {
            arrived.text = first.get<std::string>();
            if (JsonDepth(arrived.text) <= ClientEvent::kMaxArgumentDepth) {
              nlohmann::json parsed = nlohmann::json::parse(arrived.text, nullptr, false);
              if (!parsed.is_discarded()) arrived.json = std::make_shared<const nlohmann::json>(std::move(parsed));
            }
          } else {
            arrived.text = first.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            arrived.json = std::make_shared<const nlohmann::json>(std::move(first));
          }
        }
        events.Push(std::move(arrived));
        break;
      }
      default:
        break;
    }
  }
}

Client::Client(ServerAddress address, ClientOptions options)
    : address_(address), core_(std::make_shared<Core>(std::move(address), std::move(options))) {}

Client::~Client() { Close(); }

void Client::Open() {
  if (opened_) return;
  opened_ = true;
  std::promise<void> done;
  core_->finished = done.get_future();
  Core* core = core_.get();
  asio::co_spawn(core->io, core->Run(), [core](std::exception_ptr error) {
    if (!error) return;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      core->Log(std::string("the connection stopped: ") + e.what(), true);
    }
  });
  // The thread owns a share of the core: should it outlive Close, it still
  // has everything it touches.
  thread_ = std::thread([shared = core_, done = std::move(done)]() mutable {
    try {
      shared->io.run();
    } catch (const std::exception& e) {
      shared->Log(std::string("the network thread stopped: ") + e.what(), true);
    }
    done.set_value();
  });
}

void Client::Close(std::chrono::milliseconds wait) {
  if (!thread_.joinable()) return;
  asio::post(core_->io, [core = core_] { core->Stop(); });
  if (core_->finished.wait_for(wait) == std::future_status::ready) thread_.join();
  else Stragglers::Get().Keep(std::move(thread_), std::move(core_->finished));
}

bool Client::IsConnected() const { return core_->connected.load(); }

void Client::Emit(std::string_view name, std::string_view textArgument) {
  // Once the thread is gone nothing would run the handler, which holds the core.
  if (!thread_.joinable()) return;
  std::string frame = eio::Encode(eio::PacketType::Message, sio::EncodeEvent(name, std::string(textArgument)));
  asio::post(core_->io, [core = core_, frame = std::move(frame)]() mutable {
    if (core->send) core->send(std::move(frame));
    else ++core->droppedSends;
  });
}

size_t Client::Poll(std::vector<ClientEvent>& out, size_t max) { return core_->events.Poll(out, max); }

}  // namespace socketio
