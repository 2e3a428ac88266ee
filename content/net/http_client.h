// HttpClient: GET requests with libcurl on a worker thread of their own, so
// the main thread never waits on the network. The main thread starts a
// request, then looks at it once a frame (progress, finished) and takes the
// result when it is finished. TLS certificates and host names are always
// verified; only http and https are spoken, redirects included.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace content {

struct HttpOptions {
  /// A reply larger than this is cut off and reported as an error.
  size_t maxBytes = 64u << 20;
  /// Connecting gives up after this long.
  long connectTimeoutSeconds = 10;
  /// A transfer slower than 1 byte a second for this long gives up
  /// (a server that accepts and never answers).
  long stallTimeoutSeconds = 20;
  /// Certificate authorities to trust instead of the system's (tests); empty: the system's.
  std::string caFile;
};

/// One request, shared between the worker and the main thread.
class HttpRequest {
 public:
  explicit HttpRequest(std::string url, HttpOptions options) : url_(std::move(url)), options_(std::move(options)) {}

  const std::string& url() const { return url_; }
  const HttpOptions& options() const { return options_; }
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  /// 0 to 1 of the current transfer; 0 while its size is unknown.
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  /// Once finished: empty on success, otherwise what went wrong.
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  const std::string& body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }

 private:
  friend class HttpClient;
  std::string url_;
  HttpOptions options_;
  std::atomic<bool> finished_{false};
  std::atomic<float> progress_{0};
  std::string error_;
  long status_ = 0;
  std::string body_;
};

class HttpClient {
 public:
  /// `workers` requests may run at the same time.
  explicit HttpClient(int workers = 4);
  /// Aborts the transfer in progress and drops those still waiting.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Queues a GET; requests start in the order given.
  std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});

 private:
  void Run();
  void Perform(HttpRequest& request);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> queue_;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace content
