// What the services' tests share: a temporary folder, the game server with a
// studio token, a studio read of what it kept, and a wait that ticks the
// main-thread side while a worker thread does its part.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/online/node_process.h"

namespace services_test {

inline constexpr char kStudioToken[] = "studio-test-token";

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "services-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The game server's address without its Socket.IO path ("http://127.0.0.1:PORT").
inline std::string Origin(const online_test::GameServerProcess& server) {
  return "http://127.0.0.1:" + std::to_string(server.port());
}

inline online_test::GameServerProcess::Config ServerConfig(int port = 0, std::vector<std::string> env = {}) {
  online_test::GameServerProcess::Config config;
  config.port = port;
  config.env = {std::string("SERVER_ANALYTICS_SUMMARY_TOKEN=") + kStudioToken};
  config.env.insert(config.env.end(), env.begin(), env.end());
  return config;
}

/// A studio route of the server, as JSON (null when it did not answer 200).
inline nlohmann::json StudioGet(const std::string& url) {
  CURL* curl = curl_easy_init();
  std::string body;
  curl_slist* headers = curl_slist_append(nullptr, (std::string("Authorization: Bearer ") + kStudioToken).c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(d, s * n);
    return s * n;
  });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  long status = 0;
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return status == 200 ? nlohmann::json::parse(body, nullptr, false) : nlohmann::json();
}

/// Calls `tick` until `done` holds, at most `timeout`.
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& tick = {},
                      std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (tick) tick();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace services_test
