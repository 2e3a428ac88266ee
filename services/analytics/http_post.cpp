/*
 * PostJson sets up one libcurl handle per call and blocks until the transfer ends. Write gathers
 * the answer and Progress watches the abort flag, both through the Transfer passed as their user
 * pointer. The outcome is either an error text with status 0, or a status with an empty error.
 */
#include "services/analytics/http_post.h"

#include <curl/curl.h>

#include <memory>

namespace analytics {
namespace {

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  const std::atomic<bool>* abort = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Returning fewer bytes than were offered makes libcurl fail the transfer, so an answer over the
  // limit becomes an error and is not cut short.
  if (t->body.size() + n > t->maxBytes) return 0;
  t->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

PostResult PostJson(const std::string& url, const std::string& body, const content::HttpOptions& options,
                    long totalTimeoutSeconds, const std::atomic<bool>& abort) {
  PostResult result;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return result.error = "libcurl could not start", result;
  std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
  // The answer may take at most 1 MiB (1u << 20 bytes), or less if the options say so.
  Transfer transfer{"", std::min<size_t>(options.maxBytes, 1u << 20), &abort};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  // libcurl does not copy these bytes, so body must outlive the transfer.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, totalTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  // libcurl calls Progress only when this is 0; without it, abort would go unnoticed.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode code = curl_easy_perform(c);
  // An HTTP status such as 500 is still CURLE_OK here, so it reaches the caller as a status and
  // not as an error.
  if (code != CURLE_OK) {
    result.error = curl_easy_strerror(code);
    return result;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  result.body = std::move(transfer.body);
  return result;
}

}  // namespace analytics
