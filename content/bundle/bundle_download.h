// BundleDownload: the download routine for one list of bundle names, one step
// a frame: for each name not yet loaded, the manifest (for its checksum),
// then the cached copy or the bundle itself, then deciphering when it is
// enciphered. A failed bundle ends its list; those loaded before it stay.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundle/bundle_cache.h"
#include "content/net/http_client.h"

namespace content {

class AssetBundle;

/// What the routines of one process share.
struct BundleContext {
  std::string baseURL;
  unsigned version = 1;
  size_t maxBundleBytes = 0;
  size_t maxUnpackedBytes = 0;
  std::string aesConfigFile;
  HttpOptions http;
  std::unique_ptr<BundleCache> cache;
  std::unique_ptr<HttpClient> client;
  std::map<std::string, std::shared_ptr<AssetBundle>> bundleDic;
  /// The local time as "yyyyMMddHHmmss", for the cache-busting query.
  std::function<std::string()> timeStamp;
};

class BundleDownload {
 public:
  using Report = std::function<void(float, int, bool, const std::optional<std::string>&)>;

  BundleDownload(BundleContext& context, std::vector<std::string> names, Report report);

  /// Advances one frame; false once the routine has ended.
  bool Step();

 private:
  enum class Phase { StartName, WaitManifest, WaitBundle, AfterDecipher, Finished };

  void StartName();
  void OnManifest();
  void UseCachedOrRequest();
  void OnBundle();
  /// Opens, deciphers when marked, and adds the bundle. True when the bytes
  /// opened as a bundle (worth keeping), even if deciphering then failed.
  bool Load(const std::string& bytes, bool fromCache);
  void Fail(const std::string& error);
  void NextName();

  BundleContext& context_;
  std::vector<std::string> names_;
  Report report_;
  size_t index_ = 0;
  Phase phase_ = Phase::StartName;
  std::string url_;
  std::optional<uint32_t> crc_;
  std::shared_ptr<HttpRequest> request_;
};

}  // namespace content
