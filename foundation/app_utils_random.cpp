// AppUtils random draws. RandomInt and RandomStr use two generators of their
// own (seeded from the engine's wall clock at first use, or by Seed);
// RandomFloat and isOccurrence use the engine's random source, so a headless
// run with a fixed seed repeats.
#include <random>
#include <stdexcept>

#include "engine/core/engine.h"
#include "foundation/app_utils.h"

namespace {

/// Keeps the text generator's sequence apart from the integer one when both
/// are seeded from the same value.
constexpr uint64_t kTextSeedMix = 0x9E3779B97F4A7C15ull;
constexpr std::string_view kRandomStrAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct LazyGenerator {
  std::mt19937_64 gen;
  bool seeded = false;
  uint64_t mix = 0;

  std::mt19937_64& get() {
    if (!seeded) Seed(static_cast<uint64_t>(AppUtils::CurrentTimeMiliseconds()));
    return gen;
  }
  void Seed(uint64_t seed) {
    gen.seed(seed ^ mix);
    seeded = true;
  }
  /// Uniform in [0, range), range > 0, without modulo bias.
  uint64_t Below(uint64_t range) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t v;
    do v = get()(); while (v >= limit);
    return v % range;
  }
};

LazyGenerator& rnd() {
  static LazyGenerator g;
  return g;
}

LazyGenerator& random_() {
  static LazyGenerator g{{}, false, kTextSeedMix};
  return g;
}

eng::Random& EngineRandom() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::logic_error("AppUtils: the engine's random source needs a running engine");
  return engine->random();
}

}  // namespace

int AppUtils::RandomInt(int from, int to) {
  if (from > to) throw std::invalid_argument("RandomInt: from is greater than to");
  if (from == to) return from;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
  return static_cast<int>(from + static_cast<int64_t>(rnd().Below(range)));
}

float AppUtils::RandomFloat(float from, float to) { return EngineRandom().Range(from, to); }

bool AppUtils::isOccurrence(float percent) { return EngineRandom().Range(0.f, 100.f) < percent; }

std::string AppUtils::RandomStr(int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out += kRandomStrAlphabet[random_().Below(kRandomStrAlphabet.size())];
  return out;
}

void AppUtils::Seed(uint64_t seed) {
  rnd().Seed(seed);
  random_().Seed(seed);
}
