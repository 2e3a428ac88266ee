// A headless engine for tests: no window, no audio, in-memory preferences,
// and a fixed wall-clock origin so every run repeats.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace eng::test {

inline EngineConfig HeadlessConfig(std::string dataDir = TEST_FIXTURE_DIR "/templates") {
  EngineConfig c;
  c.headless = true;
  c.render = false;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = std::move(dataDir);
  c.wallStartMs = 1'700'000'000'000;
  return c;
}

}  // namespace eng::test
