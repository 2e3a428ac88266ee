// Fuzzes level files: any bytes as a level template must either be refused
// with one DataError or build a level whose generator logs its bad passes,
// never crash. The bytes are tried twice: as the whole level file, and as the
// objects and terrain layer texts of a valid level record.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "level/level.h"
#include "level/object_pool.h"

namespace {

// Writes the fixed data files on the first call and returns the same folder afterwards. The
// process id in the folder name keeps fuzzers running side by side from overwriting each other's
// level files.
const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("level-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "Prefabs" / "Level");
    std::filesystem::create_directories(d / "Prefabs" / "NES");
    std::filesystem::create_directories(d / "tilesets");
    // One prefab serves for all the references set in the level record, so it carries several
    // component types at once.
    std::ofstream(d / "Prefabs" / "Level" / "Thing.json")
        << R"({ "name": "Thing", "components": [ { "type": "EnemyChangeDirect" }, { "type": "SeaCollider" },
                { "type": "Ladder" }, { "type": "EnemyFly" }, { "type": "EnemyNhen" } ] })";
    // The pool's three references name its own children C, B and K; the first two point on to the
    // Coin and BC prefabs written below.
    std::ofstream(d / "Prefabs" / "Level" / "Pool.json")
        << R"({ "name": "Pools", "components": [ { "type": "ObjectPool", "poolCoin": "C", "poolBrickCoin": "B",
                "poolBrickBreak": "K" } ], "children": [
              { "name": "C", "components": [ { "type": "ObjectPoolCoin", "_prefab": "Prefabs/Level/Coin" } ] },
              { "name": "B", "components": [ { "type": "ObjectPoolBrickCoin", "_prefab": "Prefabs/Level/BC" } ] },
              { "name": "K", "components": [ { "type": "ObjectPoolBrickBreak" } ] } ] })";
    std::ofstream(d / "Prefabs" / "Level" / "Coin.json") << R"({ "components": [ { "type": "Coin" } ] })";
    std::ofstream(d / "Prefabs" / "Level" / "BC.json") << R"({ "components": [ { "type": "BrickCoin" } ] })";
    // Defines two tiles, 3 as solid and 44 as one-way, so layer texts can reach both collider
    // kinds.
    std::ofstream(d / "tilesets" / "grass.json")
        << R"({ "world": "GRASS", "tiles": { "3": { "picture": "t.svg", "collider": "solid" },
                "44": { "picture": "l.svg", "collider": "oneway" } } })";
    // The sink is process-wide, so silencing it once here covers all later inputs.
    eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    return d;
  }();
  return dir;
}

// A DataError is an accepted refusal and ends only this attempt, so the second level is still
// tried. Another exception type escapes and counts as a finding. Bytes that build an object
// without a Level skip GenMap but still get a frame.
void BuildAndGenerate(eng::Engine& engine, const std::string& path) {
  try {
    eng::GameObject* root = engine.activeScene().Instantiate(path);
    if (Level* level = root->GetBehaviour<Level>()) level->GenMap();
    engine.Step();
  } catch (const eng::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& dir = DataDir();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // engine reads it. Binary mode keeps the bytes exact.
  std::ofstream(dir / "Prefabs" / "NES" / "Level1.json", std::ios::binary) << bytes;
  // The same bytes as layer texts of a record whose references are all set.
  nlohmann::json rec = {{"type", "Level"}, {"info", bytes}, {"platform", bytes}, {"water", bytes},
                        {"secret", bytes}, {"backCol1", bytes}, {"level", 40}};
  // With these references filled in, what varies between inputs is the layer text alone.
  for (const char* field : {"changeDirectPrefab", "enemyNamPrefab", "enemyOngPrefab", "enemyNhenPrefab",
                            "flagPrefab", "starPrefab", "ladderPrefab", "seaPrefab", "mileStonePrefab",
                            "hideLandPrefab", "viewBoss", "brickHeartPrefab", "enemyChongPrefab"})
    rec[field] = "Prefabs/Level/Thing";
  rec["onewayPrefab"] = std::vector<std::string>(5, "Prefabs/Level/Thing");
  rec["listBossPrefab"] = std::vector<std::string>(3, "Prefabs/Level/Thing");
  const nlohmann::json level = {{"name", "Level2"}, {"components", {rec, {{"type", "LevelTerrain"}}}}};
  // The input may not be valid UTF-8, and by default dump throws on that. The replace handler
  // writes U+FFFD for a bad byte such as 0xFF, so the file stays valid JSON.
  std::ofstream(dir / "Prefabs" / "NES" / "Level2.json", std::ios::binary)
      << level.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  // Each input gets its own engine with preferences in memory, so neither objects nor stored
  // values carry over to the next one.
  eng::EngineConfig config;
  config.headless = true;
  config.render = false;
  config.audio = false;
  config.prefsPath = ":memory:";
  config.dataDir = dir.string();
  eng::Engine engine(config);
  // The game's component types must be known before a prefab that names them is instantiated.
  app::RegisterGameTypes(engine.types());
  // The pools go into the persistent scene before either level is generated.
  engine.persistentScene().Instantiate("Prefabs/Level/Pool");
  BuildAndGenerate(engine, "Prefabs/NES/Level1");
  // Runs in the same engine, and nothing here clears the active scene after the first level.
  BuildAndGenerate(engine, "Prefabs/NES/Level2");
  return 0;
}
