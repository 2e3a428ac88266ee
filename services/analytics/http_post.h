// A blocking JSON POST with libcurl, for the collector's worker thread only
// (never the main thread). Certificates and host names are verified; a
// transfer gives up after the options' timeouts, or at once when `abort`
// turns true (the game is closing).
#pragma once

#include <atomic>
#include <string>

#include "content/net/http_client.h"

namespace analytics {

struct PostResult {
  long status = 0;    ///< the HTTP status; 0 when no answer came
  std::string error;  ///< "" when an answer came
  std::string body;
};

PostResult PostJson(const std::string& url, const std::string& body, const content::HttpOptions& options,
                    long totalTimeoutSeconds, const std::atomic<bool>& abort);

}  // namespace analytics
