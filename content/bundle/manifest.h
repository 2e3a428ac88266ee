// The text manifest published beside every bundle ("<bundle>.manifest"). The
// game reads one number from it: the zlib CRC-32 of the bundle file, after
// "CRC: ", which tells a new version from the cached one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace content {

/// The unsigned 32-bit number after the first "CRC: " up to the end of its
/// line; none when there is no such line or it holds no such number.
std::optional<uint32_t> ParseManifestCrc(std::string_view manifest);

/// The manifest text the publishing tool writes for a bundle.
std::string WriteManifest(uint32_t crc, std::string_view bundleName, const std::string& assetList);

/// zlib's CRC-32 of the bytes.
uint32_t Crc32(std::string_view bytes);

/// `url` with the cache-busting query "t=" + stamp, after "&" when the
/// address already has a query and after "?" otherwise.
std::string CacheBustedUrl(const std::string& url, const std::string& stamp);

}  // namespace content
