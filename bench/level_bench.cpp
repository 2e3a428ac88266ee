// Level building costs: layer parsing plus the map generator on a 300-column
// level (ground with gaps, coins, bricks, enemies, ledges, milestones, a sea
// pond and a rail), and the shipped levels 1 to 5 from their template files
// (copy of the template, terrain, GenMap). Coins and bricks come from pools
// warmed by the first run, as in play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "level/level.h"
#include "level/object_pool.h"

namespace {

constexpr int kColumns = 300, kRows = 15;

std::unique_ptr<eng::Engine> MakeEngine() {
  eng::EngineConfig c;
  c.headless = true;
  c.render = false;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.wallStartMs = 0;
  auto e = std::make_unique<eng::Engine>(c);
  app::RegisterGameTypes(e->types());
  ObjectPool::Ensure(*e);
  eng::SetLogSink([](eng::LogLevel, std::string_view) {});
  return e;
}

std::string Text(const std::vector<std::vector<int>>& cols) {
  std::string s = "[";
  for (size_t i = 0; i < cols.size(); ++i) {
    s += i ? ",[" : "[";
    for (size_t j = 0; j < cols[i].size(); ++j) s += (j ? "," : "") + std::to_string(cols[i][j]);
    s += "]";
  }
  return s + "]";
}

struct Layers {
  std::string info, platform, water, backCol1;
};

// A busy 300 x 15 level: every tenth column a gap, coins in rows 5 and 8,
// bricks, walkers and bees, a ledge in the background every 15 columns, a
// milestone every 60, a pond near the middle and one rail.
Layers BusyLevel() {
  std::vector<std::vector<int>> info(kColumns, std::vector<int>(kRows, 0)), terrain = info, water = info, back = info;
  for (int i = 0; i < kColumns; ++i) {
    const bool gap = i % 10 == 7 || (i >= 140 && i < 150);
    if (!gap) {
      terrain[i][0] = 21;
      terrain[i][1] = 21;
      terrain[i][2] = i % 10 == 6 ? 5 : i % 10 == 8 ? 2 : 3;
    }
    if (i % 3 == 0) info[i][5] = 69;
    if (i % 4 == 1) info[i][8] = 69;
    if (i % 12 == 4) terrain[i][6] = i % 24 == 4 ? 24 : 6;
    if (i % 20 == 11) info[i][3] = 139;
    if (i % 40 == 25) info[i][9] = 158;
    if (i % 15 == 3)
      for (int k = 0; k < 4; ++k) back[i + k < kColumns ? i + k : i][10] = k == 0 ? 57 : k == 3 ? 58 : 44;
    if (i % 60 == 30) info[i][3] = 32;
    if (i >= 140 && i < 150) water[i][0] = 168;
  }
  water[140][2] = 150;
  terrain[200][4] = 290;
  for (int j = 5; j < 9; ++j) terrain[200][j] = 254;
  terrain[200][9] = 289;
  info[3][3] = 14;
  info[290][3] = 13;
  return {Text(info), Text(terrain), Text(water), Text(back)};
}

void UseShippedTemplates(Level& l) {
  const std::string p = "Prefabs/Level/";
  l.changeDirectPrefab = p + "ChangeDirect";
  l.enemyNamPrefab = p + "EnemyNam";
  l.enemyOngPrefab = p + "EnemyOng";
  l.brickHeartPrefab = p + "BrickHeart";
  l.flagPrefab = p + "Flag";
  l.ladderPrefab = p + "Ladder";
  l.seaPrefab = p + "Sea";
  l.mileStonePrefab = p + "MileStone";
  for (int k = 0; k < 5; ++k) l.onewayPrefab.push_back(p + "Grass/OneWay" + std::to_string(k));
}

void BM_GenMap300Columns(benchmark::State& state) {
  auto engine = MakeEngine();
  const Layers layers = BusyLevel();
  eng::Scene& scene = engine->activeScene();
  size_t placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ObjectPool::INSTANCE->ResetAllPool();
    scene.Clear();
    eng::GameObject* root = scene.CreateObject("Level");
    Level* level = root->AddBehaviour<Level>();
    UseShippedTemplates(*level);
    level->info = layers.info;
    level->platform = layers.platform;
    level->water = layers.water;
    level->backCol1 = layers.backCol1;
    state.ResumeTiming();
    level->GenMap();  // parses the four layers, then every pass
    placed = scene.objectCount();
    benchmark::DoNotOptimize(level->cameraXMax);
  }
  state.counters["objects"] = static_cast<double>(placed);
}
BENCHMARK(BM_GenMap300Columns)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A shipped level as the game loads it: the template copy (level file read
// once and cached by the loader, the layer texts parsed, terrain tiles and
// merged colliders built) and GenMap.
void BM_ShippedLevel(benchmark::State& state) {
  auto engine = MakeEngine();
  const std::string path = "Prefabs/NES/Level" + std::to_string(state.range(0));
  eng::Scene& scene = engine->activeScene();
  for (auto _ : state) {
    state.PauseTiming();
    ObjectPool::INSTANCE->ResetAllPool();
    scene.Clear();
    state.ResumeTiming();
    eng::GameObject* root = scene.Instantiate(path);
    root->GetBehaviour<Level>()->GenMap();
  }
  state.counters["objects"] = static_cast<double>(scene.objectCount());
}
BENCHMARK(BM_ShippedLevel)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace

// The end of a level with many pooled coins out: every one goes back to its
// pool, last first. Each return takes constant time, so the whole grows
// linearly with the number out.
void BM_PoolReturnsAtLevelEnd(benchmark::State& state) {
  auto e = MakeEngine();
  ObjectPool* pools = ObjectPool::INSTANCE.get();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    for (int k = 0; k < n; ++k) pools->GetCoin({});
    state.ResumeTiming();
    pools->ResetAllPool();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_PoolReturnsAtLevelEnd)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond)->Complexity();
