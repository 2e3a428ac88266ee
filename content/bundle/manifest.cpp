/*
 * Reads and writes the text manifest, computes the checksum it carries and builds request
 * addresses. ParseManifestCrc must accept what WriteManifest puts out, so the label and the
 * decimal form have to stay the same in both.
 */
#include "content/bundle/manifest.h"

#include <charconv>

#include <zlib.h>

namespace content {

std::optional<uint32_t> ParseManifestCrc(std::string_view manifest) {
  constexpr std::string_view kLabel = "CRC: ";
  const size_t at = manifest.find(kLabel);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view line = manifest.substr(at + kLabel.size());
  line = line.substr(0, line.find_first_of("\r\n"));
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  // Parsed in 64 bits so that 4294967296, one past the 32-bit limit, is read whole and then
  // refused.
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // The number must fill the line: "12x" stops at the "x" and gives none.
  if (error != std::errc() || end != line.data() + line.size() || line.empty() || value > UINT32_MAX)
    return std::nullopt;
  return static_cast<uint32_t>(value);
}

std::string WriteManifest(uint32_t crc, std::string_view bundleName, const std::string& assetList) {
  std::string text = "ManifestFileVersion: 1\n";
  text += "CRC: " + std::to_string(crc) + "\n";
  text += "Bundle: " + std::string(bundleName) + "\n";
  text += "Assets:\n" + assetList;
  return text;
}

uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; bundles are far smaller, but stay correct.
  while (!bytes.empty()) {
    // Chunks of at most 1 GiB fit zlib's length type; 2.5 GiB takes three calls, each continuing
    // from the last checksum.
    const uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
    bytes.remove_prefix(chunk);
  }
  return static_cast<uint32_t>(crc);
}

std::string CacheBustedUrl(const std::string& url, const std::string& stamp) {
  return url + (url.find('?') != std::string::npos ? "&" : "?") + "t=" + stamp;
}

}  // namespace content
