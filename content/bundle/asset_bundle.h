// AssetBundle: one content bundle, a zip archive read with libzip from memory.
// An asset is named by its entry's file name without the folder and without
// the last extension ("levels/Level12.json" is "Level12"). Every asset is
// read into memory when the bundle is opened, so a bundle is plain data from
// then on: nothing in it is ever run, only handed out as bytes or text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The bytes are not a zip archive, or an entry cannot be read.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetBundle {
 public:
  /// Opens the archive; throws BundleError. Entries whose names are not safe
  /// asset names are skipped; the unpacked total may not pass `maxUnpackedBytes`.
  static std::shared_ptr<AssetBundle> FromMemory(std::string name, std::string_view zipBytes,
                                                 size_t maxUnpackedBytes);

  const std::string& name() const { return name_; }
  bool Contains(std::string_view asset) const;
  /// The asset's bytes; none when the bundle has no such asset.
  std::optional<std::string> LoadAsset(std::string_view asset) const;
  std::vector<std::string> AssetNames() const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> assets_;
};

/// The asset name of a zip entry ("a/Level12.json" -> "Level12").
std::string AssetNameOfEntry(std::string_view entryName);

}  // namespace content
