// ContentHash: two lanes of 64-bit multiply-and-rotate over 8-byte words,
// folded with the length and finished with a full avalanche, so a cached
// raster of several megabytes is checked in about a millisecond.
#include "engine/render/content_hash.h"

#include <cstdio>
#include <cstring>

namespace eng {
namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

uint64_t Load64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint64_t Round(uint64_t acc, uint64_t word) {
  acc += word * kPrime2;
  acc = Rotl(acc, 31);
  return acc * kPrime1;
}

uint64_t Avalanche(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace

ContentHash ContentHash::Of(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t a = kPrime1 ^ size, b = kPrime3 + size, c = kPrime2, d = ~kPrime1;
  size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    a = Round(a, Load64(p + i));
    b = Round(b, Load64(p + i + 8));
    c = Round(c, Load64(p + i + 16));
    d = Round(d, Load64(p + i + 24));
  }
  for (; i + 8 <= size; i += 8) a = Round(Rotl(a, 17) ^ b, Load64(p + i));
  uint64_t tail = 0;
  if (i < size) {
    std::memcpy(&tail, p + i, size - i);
    b = Round(b ^ Rotl(a, 29), tail ^ (static_cast<uint64_t>(size - i) << 56));
  }
  // Every lane reaches both halves.
  const uint64_t m1 = a ^ Rotl(b, 19) ^ Rotl(c, 23) ^ Rotl(d, 41);
  const uint64_t m2 = (a * kPrime3) ^ (b * kPrime2) ^ Rotl(c * kPrime1, 31) ^ Rotl(d, 7);
  ContentHash h;
  h.lo = Avalanche(m1 ^ Rotl(m2, 29));
  h.hi = Avalanche(m2 ^ h.lo);
  return h;
}

std::string ContentHash::Hex() const {
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hi),
                static_cast<unsigned long long>(lo));
  return text;
}

}  // namespace eng
