// AssetBundleManager: downloads lists of content bundles from the content
// server, keeps them in the cache folder, notices new versions through each
// bundle's manifest checksum, deciphers bundles published enciphered, and
// hands out assets by bundle name and asset name.
//
// Everything here runs on the main thread: the network work happens on the
// HTTP client's worker thread, and each running download advances one step a
// frame in Tick(), which the runner object ("AssetBundleManager", kept across
// scene changes) calls from its frame tick. Progress reaches the callback on
// the main thread, once a frame.
//
// Beyond the plain download routine, three safety rules: a name from outside
// is checked before it reaches a path or an address (IsSafeBundleName); a
// bundle larger than the configured limit is refused; and a bundle whose
// bytes do not match its manifest's checksum is refused and not cached, so a
// damaged download cannot stay in the cache for good.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/net/http_client.h"

namespace content {
class AssetBundle;
}

class AssetBundleManager {
 public:
  /// Marker prefix of enciphered bundles: such a bundle holds an asset named
  /// CRYPTO_SIGN + its own name.
  static constexpr const char* CRYPTO_SIGN = "____cryptosign____";
  /// Plain preference key prefix of the last seen checksum of each bundle.
  static constexpr const char* VERSION_CACHE_PREFIX = "km_assetbundleversioncache_";

  /// (progress 0..1 of the current file, fileIndex, isComplete, error).
  using OnDownloadProgressUpdate =
      std::function<void(float progress, int fileIndex, bool isComplete, const std::optional<std::string>& error)>;

  struct Settings {
    /// Empty: the XDG cache folder of the running engine's application.
    std::string cacheFolder;
    /// A bundle larger than this is refused (bytes).
    size_t maxBundleBytes = 32u << 20;
    /// Everything a bundle unpacks to, at most (bytes).
    size_t maxUnpackedBytes = 128u << 20;
    /// Empty: "<data folder>/config/AESConfig.json" of the running engine.
    std::string aesConfigFile;
    content::HttpOptions http;
  };

  /// Before the first Initialize (tests, tools); later calls replace the settings.
  static void Configure(Settings settings);

  /// The first call creates the runner object and sets the address (ending
  /// with "/") and version for the whole process; later calls log "Has initialized.".
  static void Initialize(const std::string& assetBundleDirectoryURL, unsigned version);
  static bool Initialized();

  static void DownloadAssetBundle(const std::vector<std::string>& names, OnDownloadProgressUpdate update);
  static void DownloadAssetBundle(const std::string& name, OnDownloadProgressUpdate update);

  /// The bytes of an asset of a loaded bundle; none when not initialized, the
  /// bundle is not loaded, or it has no such asset (logged as the cases say).
  static std::optional<std::string> GetAsset(const std::string& bundleName, const std::string& assetName);

  /// One step of every running download (the runner calls it once a frame).
  static void Tick();
  /// Whether a download routine is still running.
  static bool Busy();
  /// Names of the bundles loaded in this process.
  static std::vector<std::string> LoadedBundles();

  /// Tests: forgets everything (loaded bundles, address, running downloads).
  static void ResetForTests();
};
