#include "engine/core/random.h"

namespace eng {

float Random::Range(float from, float to) {
  if (to < from) std::swap(from, to);
  // 24 random bits over [0, 2^24] inclusive, so both ends can come out.
  uint64_t bits = gen_() % ((1u << 24) + 1);
  return from + (to - from) * static_cast<float>(static_cast<double>(bits) / static_cast<double>(1u << 24));
}

int Random::RangeInt(int from, int to) {
  if (to <= from) return from;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
  return static_cast<int>(from + static_cast<int64_t>(gen_() % span));
}

}  // namespace eng
