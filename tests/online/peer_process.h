// Starts the scriptable Socket.IO peer (tests/online/peer/peer.js) as a child
// process on a loopback port, collects the JSON lines it reports and sends it
// commands. The peer dies with the test: it is killed when this object goes,
// when the test process dies (parent-death signal), and it stops by itself
// when its standard input closes.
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

/// Where the peer script lives (its node_modules are installed by tools/setup).
inline std::string PeerDir() { return std::string(TEST_FIXTURE_DIR) + "/../online/peer"; }

/// Whether node is on the machine.
inline bool HaveNode() { return std::system("command -v node >/dev/null 2>&1") == 0; }

class PeerProcess {
 public:
  struct Config {
    int port = 0;  ///< 0: any free port
    std::string cert, key;
    std::string token = "peer-token";
  };

  explicit PeerProcess(Config config) : config_(std::move(config)) {}
  ~PeerProcess() { Stop(); }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  /// Starts the peer and waits (bounded) until it listens. Returns false with
  /// `error` set when it does not.
  bool Start(std::string& error) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return error = "pipe failed", false;
    std::vector<std::string> args = {"node", PeerDir() + "/peer.js", "--port", std::to_string(config_.port),
                                     "--token", config_.token};
    if (!config_.cert.empty()) args.insert(args.end(), {"--cert", config_.cert, "--key", config_.key});
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) return error = "fork failed", false;
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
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
    const nlohmann::json* listening = nullptr;
    if (!WaitFor([&](const nlohmann::json& line) { return line.value("event", "") == "listening"; },
                 std::chrono::seconds(15), &listening)) {
      error = "the peer did not start listening (is tests/online/peer set up? run tools/setup/install-node-peers.sh)";
      return false;
    }
    port_ = (*listening)["port"].get<int>();
    return true;
  }

  /// Kills the peer at once, as a crash would.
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
  void Stop() { Kill(); }

  int port() const { return port_; }
  std::string Url() const {
    return std::string(config_.cert.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) + "/socket.io/";
  }

  /// Sends a command and waits (bounded) for the peer to have carried it out.
  bool Command(nlohmann::json command) {
    const int id = ++nextId_;
    command["id"] = id;
    const std::string text = command.dump() + "\n";
    if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return false;
    return WaitFor(
        [id](const nlohmann::json& line) {
          const std::string event = line.value("event", "");
          return (event == "done" || event == "error") && line["id"] == id;
        },
        std::chrono::seconds(30));
  }

  /// Waits until a reported line matches; `found` points to it (stable while
  /// this object lives).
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

  /// Every frame the peer received, by name, in order.
  std::vector<nlohmann::json> Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<nlohmann::json> frames;
    for (const nlohmann::json& line : lines_)
      if (line.value("event", "") == "msg") frames.push_back(line);
    return frames;
  }
  std::vector<std::string> ReceivedNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& frame : Received()) names.push_back(frame["name"].is_string() ? frame["name"].get<std::string>() : "?");
    return names;
  }
  size_t Count(const std::string& event) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const nlohmann::json& line : lines_) n += line.value("event", "") == event;
    return n;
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
        nlohmann::json line = nlohmann::json::parse(partial.substr(0, newline), nullptr, false);
        partial.erase(0, newline + 1);
        if (line.is_discarded()) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
      }
    }
  }

  Config config_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  int port_ = 0;
  int nextId_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<nlohmann::json> lines_;
};

}  // namespace online_test
