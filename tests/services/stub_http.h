// A loopback HTTP listener for what the game server never does: answer every
// request with one fixed status, or take the request and never answer. It
// counts the requests it was sent.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class StubHttp {
 public:
  /// `status` 0: never answer (the connection stays open until the stub goes).
  explicit StubHttp(int status, std::string body = "{}") : status_(status), body_(std::move(body)) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(listen_, 16);
    thread_ = std::thread([this] { Serve(); });
  }
  ~StubHttp() {
    stop_ = true;
    thread_.join();
    for (int fd : open_) close(fd);
    close(listen_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      // The whole request: its headers, then as many body bytes as they announce.
      std::string request;
      char buffer[4096];
      size_t want = std::string::npos;
      while (!stop_ && (want == std::string::npos || request.size() < want)) {
        pollfd q{fd, POLLIN, 0};
        if (poll(&q, 1, 20) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
        const size_t end = request.find("\r\n\r\n");
        if (want == std::string::npos && end != std::string::npos) {
          const size_t at = request.find("Content-Length: ");
          want = end + 4 + (at == std::string::npos ? 0 : std::stoul(request.substr(at + 16)));
        }
      }
      ++requests_;
      if (status_ == 0) {
        open_.push_back(fd);
        continue;
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " Stub\r\nContent-Type: application/json\r\n" +
                                "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
      (void)!write(fd, reply.data(), reply.size());
      close(fd);
    }
  }

  int status_;
  std::string body_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::vector<int> open_;
  std::thread thread_;
};

}  // namespace services_test
