// Fuzzes the replay reader: any bytes as a replay file must either be refused
// with one DataError or read into runs that play through the input snapshot,
// never crash, hang or ask for unbounded memory.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/replay_reader.h"

namespace {

// Enough frames to walk through the first runs of a replay; a whole ten-hour
// replay would make each input take minutes.
constexpr uint64_t kFramesPlayed = 240;

eng::Engine& SharedEngine() {
  static eng::Engine* engine = [] {
    eng::SetLogSink(nullptr);
    eng::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.audio = false;
    config.prefsPath = ":memory:";
    config.dataDir = ".";
    return new eng::Engine(config);
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Replay replay;
  try {
    replay = eng::ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.replay");
  } catch (const eng::DataError&) {
    return 0;
  }
  eng::Engine& engine = SharedEngine();
  const uint64_t frames = std::min(replay.frameCount(), kFramesPlayed);
  engine.input().PlayReplay(std::move(replay));
  for (uint64_t n = 0; n <= frames; ++n) engine.Step();
  return 0;
}
