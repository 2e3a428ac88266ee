/*
 * Unpacks a zip archive held in memory into a map from asset name to bytes, and answers lookups
 * from that map. All the work happens in FromMemory: it either returns a complete bundle or throws
 * BundleError, with no partial result. The archive is closed before it returns, so lookups touch
 * neither libzip nor the input buffer.
 */
#include "content/bundle/asset_bundle.h"

#include <zip.h>

#include "content/bundle/bundle_names.h"

namespace content {

// Drops the folders and the last extension: "ui/hero.skin.json" becomes "hero.skin". A leading dot
// is not taken for an extension, so ".hidden" stays whole.
std::string AssetNameOfEntry(std::string_view entry) {
  const size_t slash = entry.find_last_of('/');
  if (slash != std::string_view::npos) entry.remove_prefix(slash + 1);
  const size_t dot = entry.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) entry = entry.substr(0, dot);
  return std::string(entry);
}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(std::string name, std::string_view zipBytes,
                                                     size_t maxUnpackedBytes) {
  // libzip takes no bytes at all for an empty archive; a download never is one.
  if (zipBytes.empty()) throw BundleError("bundle " + name + " is not a zip archive: no bytes");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip reads zipBytes in place, so they must stay
  // alive until the archive is closed.
  zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
  if (!source) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw BundleError("bundle " + name + ": " + why);
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    const std::string why = zip_error_strerror(&error);
    // A failed open leaves the source ours to free; after a successful one the archive owns it.
    zip_source_free(source);
    zip_error_fini(&error);
    throw BundleError("bundle " + name + " is not a zip archive: " + why);
  }
  zip_error_fini(&error);
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->name_ = std::move(name);
  try {
    size_t unpacked = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t stat;
      if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
        throw BundleError("bundle " + bundle->name_ + ": entry " + std::to_string(i) + " cannot be read");
      const std::string_view entryName = stat.name;
      if (entryName.empty() || entryName.back() == '/') continue;  // a folder
      const std::string asset = AssetNameOfEntry(entryName);
      // When two entries reduce to the same name, the first wins. Skipped entries do not count
      // towards the size limit.
      if (!IsSafeBundleName(asset) || bundle->assets_.count(asset)) continue;
      // `unpacked` never exceeds the limit, so the subtraction cannot wrap, as a sum could. With a
      // limit of 100 and 70 unpacked, an entry of 40 exceeds the remaining 30 and is refused
      // before its memory is allocated.
      if (stat.size > maxUnpackedBytes - unpacked)
        throw BundleError("bundle " + bundle->name_ + " unpacks to more than " + std::to_string(maxUnpackedBytes) +
                          " bytes");
      unpacked += stat.size;
      zip_file_t* file = zip_fopen_index(archive, i, 0);
      if (!file) throw BundleError("bundle " + bundle->name_ + ": " + std::string(entryName) + " cannot be opened");
      std::string bytes(stat.size, '\0');
      const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
      zip_fclose(file);
      // A damaged entry fails its CRC check inside libzip and reads short.
      if (got != static_cast<zip_int64_t>(bytes.size()))
        throw BundleError("bundle " + bundle->name_ + ": " + std::string(entryName) + " is damaged");
      bundle->assets_.emplace(asset, std::move(bytes));
    }
  } catch (...) {
    // Discarding closes the archive without writing and frees its source too.
    zip_discard(archive);
    throw;
  }
  zip_discard(archive);
  return bundle;
}

bool AssetBundle::Contains(std::string_view asset) const { return assets_.find(asset) != assets_.end(); }

std::optional<std::string> AssetBundle::LoadAsset(std::string_view asset) const {
  const auto it = assets_.find(asset);
  if (it == assets_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : assets_) names.push_back(name);
  return names;
}

}  // namespace content
