// ContentHash: a fast 128-bit fingerprint of bytes, for naming cached rasters
// by the picture they come from and for noticing a damaged cache file. Not
// meant to resist someone forging collisions: cache files also carry their
// full key, and a mismatch is treated as a foreign file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

struct ContentHash {
  uint64_t lo = 0, hi = 0;
  bool operator==(const ContentHash&) const = default;
  /// 32 lowercase hex digits.
  std::string Hex() const;

  static ContentHash Of(const void* data, size_t size);
  static ContentHash Of(std::string_view text) { return Of(text.data(), text.size()); }
};

}  // namespace eng
