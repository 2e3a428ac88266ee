// Fuzzes tile sets: any bytes as a world's tile set must either be refused
// with one clear error or build a level's terrain from it, never crash, read a
// picture from outside the data folder or ask for unbounded memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "level/level_terrain.h"
#include "level/tile_set.h"

namespace {

const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("tileset-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "Prefabs");
    std::filesystem::create_directories(d / "tilesets");
    // Ten columns through every low tile code, solid ground and one-way
    // ledges among them, and a background layer, on the fuzzed set.
    std::string platform = "[", back = "[";
    for (int i = 0; i < 10; ++i) {
      platform += std::string(i ? "," : "") + "[" + std::to_string(i * 5) + "," + std::to_string(i * 5 + 1) + "," +
                  std::to_string(i * 5 + 2) + ",44,0,0,0,0,0,0,0,0,0,0,3]";
      back += std::string(i ? "," : "") + "[0,0,0," + std::to_string(60 + i) + ",3,0,0,0,0,0,0,0,0,0,0]";
    }
    platform += "]";
    back += "]";
    std::ofstream(d / "Prefabs" / "Terrain.json")
        << R"({ "name": "Terrain", "components": [ { "type": "Level", "platform": ")" << platform
        << R"(", "backCol1": ")" << back << R"(" }, { "type": "LevelTerrain", "tileset": "tilesets/fuzz.json" } ] })";
    eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& dir = DataDir();
  std::ofstream(dir / "tilesets" / "fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ForgetTileSets();
  try {
    LoadTileSet(dir.string(), "tilesets/fuzz.json");
  } catch (const std::runtime_error&) {
    return 0;
  }
  eng::EngineConfig config;
  config.headless = true;
  config.render = true;
  config.audio = false;
  config.width = 160;
  config.height = 90;
  config.prefsPath = ":memory:";
  config.dataDir = dir.string();
  eng::Engine engine(config);
  app::RegisterGameTypes(engine.types());
  try {
    engine.activeScene().Instantiate("Prefabs/Terrain");
    engine.Step();
  } catch (const eng::DataError&) {
  }
  return 0;
}
