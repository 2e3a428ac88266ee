// Fuzzes the template loader: any bytes as a template file must either build
// an object tree or raise one DataError, never crash or leak.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

// The folder is set up once per process, on the first call, and later inputs reuse it; the process
// id in its name keeps fuzzers running side by side out of each other's files.
const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("template-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "Prefabs");
    std::filesystem::create_directories(d / "scenes");
    // A well-formed template with a child, which fuzzed bytes can refer to by name.
    std::ofstream(d / "Prefabs" / "Leaf.json") << R"({ "name": "Leaf", "children": [ { "name": "Stem" } ] })";
    eng::SetLogSink(nullptr);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& dir = DataDir();
  {
    // Each temporary stream closes at the end of its statement, so the bytes are written out
    // before the engine reads them, and opening truncates a longer previous input.
    std::ofstream(dir / "Prefabs" / "Input.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "scenes" / "Input.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  }
  eng::EngineConfig config;
  config.headless = true;
  config.render = false;
  config.audio = false;
  config.prefsPath = ":memory:";
  config.dataDir = dir.string();
  eng::Engine engine(config);
  app::RegisterGameTypes(engine.types());
  // Only DataError is caught; any other exception escapes and ends the run as a finding.
  try {
    engine.activeScene().Instantiate("Prefabs/Input");
    engine.Step();
  } catch (const eng::DataError&) {
  }
  // A separate try, so bytes refused as a prefab are still tried as a scene.
  try {
    engine.LoadScene("Input");
    engine.Step();
  } catch (const eng::DataError&) {
  }
  return 0;
}
