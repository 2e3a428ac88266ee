// Shared set-up of the content tests: the progress tests' engine and store,
// the bundle manager reset and pointed at a cache folder and an AESConfig of
// a temporary folder, and a way to run frames until the downloads are done.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/asset_bundle_manager.h"
#include "content/bundle/aes_config.h"
#include "content/remote/remote_config_kit.h"
#include "content/remote_app_config.h"
#include "services/analytics/remote_service_manager.h"
#include "tests/content/content_server.h"
#include "tests/progress/progress_test_env.h"

namespace content_test {

inline constexpr const char* kPassword = "test-password";
inline constexpr const char* kSalt = "test-salt";

/// One progress report of a download.
struct Report {
  float progress;
  int fileIndex;
  bool isComplete;
  std::optional<std::string> error;
};

class ContentTest : public progress_test::ProgressTest {
 protected:
  ContentTest() {
    AssetBundleManager::ResetForTests();
    WriteFile(dir.path() / "AESConfig.json", nlohmann::json{{"password", kPassword}, {"salt", kSalt}}.dump());
    Configure();
  }
  ~ContentTest() override {
    AssetBundleManager::ResetForTests();
    RemoteServiceManager::ResetServiceForTests();
    Constant::UPDATE_ASSET_BUNDLE = false;
    Constant::LOAD_REMOTE_CONFIG = false;
  }

  void Configure(size_t maxBundleBytes = 32u << 20) {
    AssetBundleManager::Settings s;
    s.cacheFolder = (dir.path() / "cache").string();
    s.aesConfigFile = (dir.path() / "AESConfig.json").string();
    s.maxBundleBytes = maxBundleBytes;
    s.http.stallTimeoutSeconds = 2;
    s.http.connectTimeoutSeconds = 2;
    AssetBundleManager::Configure(s);
  }

  /// As if the game started again: nothing loaded, the same cache folder and store.
  void Restart(size_t maxBundleBytes = 32u << 20) {
    AssetBundleManager::ResetForTests();
    Configure(maxBundleBytes);
  }

  /// Frames until every download routine has ended (20 s at most).
  void RunUntilIdle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((AssetBundleManager::Busy() || RemoteServiceManager::Kit().Fetching()) &&
           std::chrono::steady_clock::now() < deadline) {
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(AssetBundleManager::Busy()) << "downloads still running after 20 s";
  }

  /// Downloads the list from `baseUrl`, returns every report.
  std::vector<Report> Download(const std::string& baseUrl, const std::vector<std::string>& names) {
    std::vector<Report> reports;
    AssetBundleManager::Initialize(baseUrl, 1);
    AssetBundleManager::DownloadAssetBundle(
        names, [&reports](float p, int i, bool complete, const std::optional<std::string>& error) {
          reports.push_back({p, i, complete, error});
        });
    RunUntilIdle();
    return reports;
  }

  static std::optional<std::string> ErrorOf(const std::vector<Report>& reports) {
    for (const Report& r : reports)
      if (r.error) return r.error;
    return std::nullopt;
  }
  static bool Completed(const std::vector<Report>& reports) { return !reports.empty() && reports.back().isComplete; }

  bool Logged(const std::string& part) const {
    for (const auto* lines : {&infos, &errors})
      for (const std::string& line : *lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path CacheFolder() const { return dir.path() / "cache"; }
  size_t CachedFiles() const {
    size_t n = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(CacheFolder(), error), end; !error && it != end; it.increment(error)) ++n;
    return n;
  }

  TempDir dir;
};

}  // namespace content_test
