// Child Node.js processes for the online tests: the game server itself
// (server/bin/server.js), and the scriptable Socket.IO peer
// (tests/online/peer/peer.js) for what a real server never sends, which
// reports every frame it receives and takes commands. Each
// runs on a loopback port; its output lines are collected (JSON lines parsed)
// and it dies with the test: killed when its object goes, and by the kernel
// when the test process dies.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace online_test {

/// Where the peer script lives (it loads the game server's socket.io).
inline std::string PeerDir() { return std::string(TEST_FIXTURE_DIR) + "/../online/peer"; }
/// The game server's folder (its node_modules are installed by tools/setup/server-deps.sh).
inline std::string ServerDir() { return std::string(TEST_FIXTURE_DIR) + "/../../server"; }

/// Whether node is on the machine.
inline bool HaveNode() { return std::system("command -v node >/dev/null 2>&1") == 0; }

class NodeProcess {
 public:
  NodeProcess() = default;
  ~NodeProcess() { Kill(); }
  NodeProcess(const NodeProcess&) = delete;
  NodeProcess& operator=(const NodeProcess&) = delete;

  /// Starts `node args...` with `env` added to the environment; standard
  /// output and error are collected line by line.
  bool Spawn(std::vector<std::string> args, const std::vector<std::string>& env, std::string& error) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return error = "pipe failed", false;
    args.insert(args.begin(), "node");
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) return error = "fork failed", false;
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      dup2(fromChild[1], 2);
      close(toChild[1]);
      close(fromChild[0]);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("node", argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    reader_ = std::thread([this] { ReadLines(); });
    return true;
  }

  /// Kills the process at once, as a crash would.
  void Kill() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (reader_.joinable()) reader_.join();
    if (out_ >= 0) close(out_);
    out_ = -1;
  }

  bool WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    return in_ >= 0 && write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  /// Waits until an output line matches; `found` points to it (stable while
  /// this object lives). Lines that are JSON are matched parsed, others as a
  /// JSON string.
  bool WaitFor(const std::function<bool(const nlohmann::json&)>& match, std::chrono::milliseconds timeout,
               const nlohmann::json** found = nullptr) {
    std::unique_lock<std::mutex> lock(mutex_);
    size_t checked = 0;
    return changed_.wait_for(lock, timeout, [&] {
      for (; checked < lines_.size(); ++checked)
        if (match(lines_[checked])) {
          if (found) *found = &lines_[checked];
          return true;
        }
      return false;
    });
  }

  std::vector<nlohmann::json> Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines_.begin(), lines_.end()};
  }

 private:
  void ReadLines() {
    std::string partial;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      partial.append(buffer, static_cast<size_t>(n));
      size_t newline;
      while ((newline = partial.find('\n')) != std::string::npos) {
        const std::string text = partial.substr(0, newline);
        partial.erase(0, newline + 1);
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) line = text;
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
      }
    }
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<nlohmann::json> lines_;
};

/// The scriptable peer: replies like a game server, reports every frame it
/// receives, and pushes what a test tells it to.
class PeerProcess {
 public:
  struct Config {
    int port = 0;  ///< 0: any free port
    std::string cert, key;
    std::string token = "peer-token";
  };

  explicit PeerProcess(Config config) : config_(std::move(config)) {}

  /// Starts the peer and waits (bounded) until it listens.
  bool Start(std::string& error) {
    std::vector<std::string> args = {PeerDir() + "/peer.js", "--port", std::to_string(config_.port), "--token",
                                      config_.token};
    if (!config_.cert.empty()) args.insert(args.end(), {"--cert", config_.cert, "--key", config_.key});
    if (!process_.Spawn(args, {}, error)) return false;
    const nlohmann::json* listening = nullptr;
    if (!process_.WaitFor([](const nlohmann::json& line) { return line.is_object() && line.value("event", "") == "listening"; },
                          std::chrono::seconds(15), &listening)) {
      error = "the peer did not start listening (is server/ set up? run tools/setup/server-deps.sh); it said: " +
              nlohmann::json(process_.Lines()).dump();
      return false;
    }
    port_ = (*listening)["port"].get<int>();
    return true;
  }
  void Kill() { process_.Kill(); }

  int port() const { return port_; }
  std::string Url() const {
    return std::string(config_.cert.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) + "/socket.io/";
  }

  /// Sends a command and waits (bounded) for the peer to have carried it out.
  bool Command(nlohmann::json command) {
    const int id = ++nextId_;
    command["id"] = id;
    if (!process_.WriteLine(command.dump())) return false;
    return process_.WaitFor(
        [id](const nlohmann::json& line) {
          if (!line.is_object()) return false;
          const std::string event = line.value("event", "");
          return (event == "done" || event == "error") && line["id"] == id;
        },
        std::chrono::seconds(30));
  }

  /// Every frame the peer received, in order.
  std::vector<nlohmann::json> Received() const {
    std::vector<nlohmann::json> frames;
    for (const nlohmann::json& line : process_.Lines())
      if (line.is_object() && line.value("event", "") == "msg") frames.push_back(line);
    return frames;
  }
  std::vector<std::string> ReceivedNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& frame : Received()) names.push_back(frame["name"].is_string() ? frame["name"].get<std::string>() : "?");
    return names;
  }
  size_t Count(const std::string& event) const {
    size_t n = 0;
    for (const nlohmann::json& line : process_.Lines()) n += line.is_object() && line.value("event", "") == event;
    return n;
  }

 private:
  Config config_;
  NodeProcess process_;
  int port_ = 0;
  int nextId_ = 0;
};

/// The game server (server/), with an in-memory store, on a loopback port.
class GameServerProcess {
 public:
  struct Config {
    int port = 0;  ///< 0: any free port
    std::string cert, key;
    /// More settings as environment variables ("SERVER_DEFAULT_COUNTRY=VN").
    std::vector<std::string> env;
  };

  explicit GameServerProcess(Config config) : config_(std::move(config)) {}

  /// Starts the server and waits (bounded) for its "listening on URL" line.
  bool Start(std::string& error) {
    std::vector<std::string> env = {"SERVER_PORT=" + std::to_string(config_.port), "SERVER_DATABASE=:memory:",
                                    "SERVER_LOG_LEVEL=warn"};
    if (!config_.cert.empty()) env.insert(env.end(), {"SERVER_TLS_CERT=" + config_.cert, "SERVER_TLS_KEY=" + config_.key});
    env.insert(env.end(), config_.env.begin(), config_.env.end());
    env_ = env;  // putenv keeps pointers into these
    if (!process_.Spawn({ServerDir() + "/bin/server.js"}, env_, error)) return false;
    const nlohmann::json* line = nullptr;
    if (!process_.WaitFor([](const nlohmann::json& l) { return l.is_string() && l.get<std::string>().rfind("listening on ", 0) == 0; },
                          std::chrono::seconds(20), &line)) {
      error = "the game server did not start (is server/ set up? run tools/setup/server-deps.sh); it said: " +
              nlohmann::json(process_.Lines()).dump();
      return false;
    }
    url_ = line->get<std::string>().substr(std::string("listening on ").size());
    const size_t colon = url_.rfind(':');
    port_ = std::stoi(url_.substr(colon + 1));
    return true;
  }
  void Kill() { process_.Kill(); }

  /// Waits (bounded) for a log line of the server that contains `text`.
  bool WaitForLine(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return process_.WaitFor(
        [&](const nlohmann::json& l) { return l.is_string() && l.get<std::string>().find(text) != std::string::npos; },
        timeout);
  }

  int port() const { return port_; }
  /// The address the server gave, e.g. "http://127.0.0.1:41234/socket.io/".
  const std::string& Url() const { return url_; }

 private:
  Config config_;
  std::vector<std::string> env_;
  NodeProcess process_;
  std::string url_;
  int port_ = 0;
};

}  // namespace online_test
