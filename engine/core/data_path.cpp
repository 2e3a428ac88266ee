/*
 * Turns relative data paths into file paths, looking the first path segment up in a locked table
 * of mounted prefixes.
 */
#include "engine/core/data_path.h"

#include <map>
#include <mutex>

namespace eng {
namespace {
// Read by the raster workers too.
std::mutex& MountLock() {
  static std::mutex lock;
  return lock;
}
std::map<std::string, std::string>& Mounts() {
  // Created on first use, so mounting works even during static initialisation.
  static std::map<std::string, std::string> mounts;
  return mounts;
}
}  // namespace

void MountDataFolder(const std::string& prefix, const std::string& folder) {
  std::lock_guard<std::mutex> lock(MountLock());
  Mounts()[prefix] = folder;
}

std::string ResolveDataPath(const std::string& dataDir, const std::string& relative) {
  const size_t slash = relative.find('/');
  if (slash != std::string::npos) {
    std::lock_guard<std::mutex> lock(MountLock());
    const auto it = Mounts().find(relative.substr(0, slash));
    // The slash stays with the rest: "@cache" mounted on "tmp" turns "@cache/a.png" into
    // "tmp/a.png".
    if (it != Mounts().end()) return it->second + relative.substr(slash);
  }
  return dataDir + "/" + relative;
}

bool StaysInsideDataFolder(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t slash = relative.find('/', start);
    if (slash == std::string_view::npos) slash = relative.size();
    // Whole segments are compared, so "a/../b" fails while "a..b" passes.
    if (relative.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace eng
