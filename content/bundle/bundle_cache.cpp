/*
 * Reads, writes and deletes bundle files below folder_. PathOf turns a name and version into a
 * path without checking them, so the methods that take a bundle name check it first. Nothing is
 * remembered between calls; each one goes by what is on disk. A failed read gives none, a failed
 * write false, and a failed delete is passed over.
 */
#include "content/bundle/bundle_cache.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content/bundle/bundle_names.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"

namespace content {
namespace fs = std::filesystem;

BundleCache::BundleCache(std::string folder) : folder_(std::move(folder)) {}

std::string BundleCache::DefaultFolder(std::string_view appFolderName) {
  fs::path base = eng::XdgFolder("XDG_CACHE_HOME", ".cache");
  // Without a home the bundles are still kept for this run.
  if (base.empty()) base = fs::temp_directory_path();
  return (base / std::string(appFolderName) / "bundles").string();
}

std::string BundleCache::PathOf(std::string_view name, uint32_t version) const {
  // "levels" with version 1 becomes "levels.v1.bundle". ClearAllVersions matches this same
  // pattern, so the two must change together.
  return (fs::path(folder_) / (std::string(name) + ".v" + std::to_string(version) + ".bundle")).string();
}

std::optional<std::string> BundleCache::Load(std::string_view name, uint32_t version) const {
  if (!IsSafeBundleName(name)) return std::nullopt;
  std::ifstream in(PathOf(name, version), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file comes back as an empty string, not as none.
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

bool BundleCache::Store(std::string_view name, uint32_t version, std::string_view bytes) const {
  if (!IsSafeBundleName(name)) return false;
  std::error_code error;
  // The result is not looked at here: without the folder, opening the temporary file fails and the
  // branch below reports it.
  fs::create_directories(folder_, error);
  const std::string path = PathOf(name, version);
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the stream's state before the
    // rename.
    out.flush();
    if (!out) {
      eng::LogError("AssetBundleManager: cannot write the cached copy of " + std::string(name) + " to " + temp);
      fs::remove(temp, error);
      return false;
    }
  }
  fs::rename(temp, path, error);
  if (error) {
    // The message is read before the next remove overwrites the error code.
    eng::LogError("AssetBundleManager: cannot keep the cached copy of " + std::string(name) + ": " + error.message());
    fs::remove(temp, error);
    return false;
  }
  return true;
}

void BundleCache::ClearAllVersions(std::string_view name) const {
  if (!IsSafeBundleName(name)) return;
  std::error_code error;
  const std::string prefix = std::string(name) + ".v";
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (file.rfind(prefix, 0) != 0) continue;
    // Only "<name>.v<digits>.bundle" (and its ".part"): never another bundle
    // whose name starts the same way.
    const size_t digitsEnd = file.find_first_not_of("0123456789", prefix.size());
    const std::string rest = digitsEnd == std::string::npos ? "" : file.substr(digitsEnd);
    // For the name "a", "a.v12.bundle" leaves ".bundle" after its digits and goes, while
    // "a.v2.x.v1.bundle" leaves ".x.v1.bundle" and stays.
    if (digitsEnd > prefix.size() && (rest == ".bundle" || rest == ".bundle.part")) {
      // A separate code, because a failed delete stored in the loop's own code would end the loop.
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

void BundleCache::Remove(std::string_view name, uint32_t version) const {
  if (!IsSafeBundleName(name)) return;
  std::error_code ignored;
  fs::remove(PathOf(name, version), ignored);
}

}  // namespace content
