/*
 * Runs GET requests on a pool of worker threads and hands each result over through a shared
 * HttpRequest. Get queues the request and returns at once; a worker in Run takes it from the
 * queue, Perform carries out the transfer with curl, and the release store on finished_ then
 * publishes error, status and body. Until finished() is true, progress() is the one result that
 * may be read, since the others are plain fields the worker may still be writing. The mutex is not
 * held during a transfer, so several run side by side. Through OnProgress, stopping_ also aborts
 * transfers under way.
 */
#include "content/net/http_client.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

namespace content {
namespace {

std::once_flag curlStarted;

struct Transfer {
  HttpRequest* request;
  std::string* body;
  const std::atomic<bool>* stopping;
  std::atomic<float>* progress;
  size_t maxBytes;
  bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The body never grows past maxBytes, so the subtraction cannot wrap. This count also catches a
  // reply that states no length, which curl's own size limit may not stop.
  if (bytes > t->maxBytes - t->body->size()) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body->append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (total > 0) t->progress->store(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)),
                                    std::memory_order_relaxed);
  return t->stopping->load() ? 1 : 0;  // non-zero aborts
}

}  // namespace

HttpClient::HttpClient(int workers) {
  std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { Run(); });
}

HttpClient::~HttpClient() {
  stopping_ = true;
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  // The workers have been joined, so the queue needs no lock here. Requests still waiting are
  // finished with an error, or a holder polling finished() would wait forever.
  for (auto& request : queue_) {
    request->error_ = "stopped";
    request->finished_.store(true, std::memory_order_release);
  }
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>(std::move(url), std::move(options));
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
  }
  wake_.notify_one();
  return request;
}

void HttpClient::Run() {
  for (;;) {
    std::shared_ptr<HttpRequest> request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping is tested before the queue, so waiting requests are left for the destructor to
      // finish.
      if (stopping_) return;
      request = queue_.front();
      queue_.pop_front();
    }
    Perform(*request);
    request->finished_.store(true, std::memory_order_release);
  }
}

void HttpClient::Perform(HttpRequest& request) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    request.error_ = "cannot start a transfer";
    return;
  }
  const HttpOptions& o = request.options_;
  Transfer transfer{&request, &request.body_, &stopping_, &request.progress_, o.maxBytes};
  char errorText[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, request.url_.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!o.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, o.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, o.connectTimeoutSeconds);
  // No limit is set on the total time: a large download may take long, and only a stall ends it.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, o.stallTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &request.status_);
  curl_easy_cleanup(curl);
  // tooLarge is tested first because OnData's refusal comes back as a general write error, which
  // would hide the reason.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    request.error_ = "reply larger than " + std::to_string(o.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    request.error_ = *errorText ? errorText : curl_easy_strerror(code);
  } else if (request.status_ < 200 || request.status_ >= 300) {
    request.error_ = "HTTP " + std::to_string(request.status_);
  }
  // Part of a body or a server's error page must not pass for content.
  if (!request.error_.empty()) request.body_.clear();
  else request.progress_.store(1.f, std::memory_order_relaxed);
}

}  // namespace content
