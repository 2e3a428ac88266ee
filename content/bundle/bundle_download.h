// BundleDownload: the download routine for one list of bundle names, stepped
// once a frame: for each name not yet loaded, the manifest (for its checksum),
// then the cached copy or the bundle itself, then deciphering when it is
// enciphered. A failed bundle ends its list; those loaded before it stay.
// The manifests of the whole list are asked for together at the start, and a
// frame goes on to the next name while nothing needs waiting for, so a list
// of unchanged cached bundles is done in a frame or two, not two per bundle.
// A download reports its progress once a frame; after deciphering the
// routine waits for the next frame.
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

  void StepOnce();
  /// Asks for the manifests of every name still to come at once, so that
  /// unchanged cached bundles cost one round trip together, not one each.
  void RequestManifests();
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
  std::map<size_t, std::shared_ptr<HttpRequest>> manifests_;
  bool manifestsRequested_ = false;
};

}  // namespace content
