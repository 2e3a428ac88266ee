// BundleCache: downloaded bundles kept on disk, in the user's XDG cache folder
// ($XDG_CACHE_HOME/<app>/bundles, ~/.cache/<app>/bundles when unset), one file
// per bundle name and version. A file is written beside its place and renamed
// into it, so a crash mid-write never leaves a half bundle that looks whole.
// Names are checked by the caller (IsSafeBundleName) and again here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace content {

class BundleCache {
 public:
  /// The cache under `folder` (created on first write).
  explicit BundleCache(std::string folder);

  /// $XDG_CACHE_HOME/<appFolderName>/bundles, or ~/.cache/<appFolderName>/bundles.
  static std::string DefaultFolder(std::string_view appFolderName);

  const std::string& folder() const { return folder_; }

  /// The cached bytes of that version; none when there is none or it cannot be read.
  std::optional<std::string> Load(std::string_view name, uint32_t version) const;
  /// Keeps the bytes; false (logged) when the disk refuses them.
  bool Store(std::string_view name, uint32_t version, std::string_view bytes) const;
  /// Removes every cached version of the bundle.
  void ClearAllVersions(std::string_view name) const;
  /// Removes one cached version (a copy found damaged).
  void Remove(std::string_view name, uint32_t version) const;

 private:
  std::string PathOf(std::string_view name, uint32_t version) const;
  std::string folder_;
};

}  // namespace content
