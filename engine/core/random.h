// The engine's random source: one seedable generator so that headless runs
// with the same seed repeat exactly.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  /// A float in [from, to], both ends included.
  float Range(float from, float to);
  /// An integer in [from, to), the upper bound excluded; `from` when empty.
  int RangeInt(int from, int to);
  /// A float in [0, 1].
  float Value() { return Range(0.f, 1.f); }
  uint64_t NextU64() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
