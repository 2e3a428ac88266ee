// RemoteConfigKit: our remote-configuration service kit. It fetches the
// key/value pairs the game server publishes at its configuration address
// (GET, JSON {"values": {key: value}, "cacheExpirySeconds": n}) with the HTTP
// client, keeps the last fetched values in memory, and delivers the fetch's
// completion on the main thread. A value of the wrong type reads as absent
// (one log line naming the key), so its default applies.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/net/http_client.h"
#include "content/remote/remote_values.h"

namespace content {

class RemoteConfigKit : public RemoteValueSource {
 public:
  /// Largest configuration reply accepted (bytes).
  static constexpr size_t kMaxReplyBytes = 1u << 20;

  struct Settings {
    /// The configuration address; empty: the kit is not available.
    std::string url;
    HttpOptions http;
  };

  explicit RemoteConfigKit(Settings settings);
  ~RemoteConfigKit() override;

  /// The dependency check: "available" when an http(s) address is set,
  /// otherwise why not.
  std::string CheckDependencies() const;

  /// Fetches unless values younger than `cacheExpirationSeconds` (and the
  /// server's own expiry) are held; `done(success)` runs on the main thread
  /// from Tick, also when the fetch failed.
  void Fetch(int cacheExpirationSeconds, std::function<void(bool success)> done);
  /// Takes up a finished fetch (the runner calls it once a frame).
  void Tick();
  bool Fetching() const { return static_cast<bool>(request_); }

  int GetIntValueConfig(const std::string& key, int def) const override;
  std::string GetStringValueConfig(const std::string& key, const std::string& def) const override;

  /// Tests: values as if fetched.
  void SetValuesForTests(nlohmann::json values) { values_ = std::move(values); }

 private:
  /// Reads the reply; false (logged) when it is not the expected shape.
  bool Apply(const std::string& body);

  Settings settings_;
  std::unique_ptr<HttpClient> client_;
  std::shared_ptr<HttpRequest> request_;
  std::function<void(bool)> done_;
  nlohmann::json values_ = nlohmann::json::object();
  int64_t fetchedAtMs_ = -1;
  int64_t serverExpiryMs_ = 0;
};

}  // namespace content
