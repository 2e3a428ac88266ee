// The cost of awake enemies, and of the first boss level. Level 1 headless with rendering off and no
// autopilot, with N enemies of every ground family and the turtle woken on a
// stack of long shelves above the level, where they walk, fall, turn at each other and
// at the shelves' end markers. The figure to watch is the median frame at 200
// enemies; the difference to the frame at 0, over 200, is one enemy's cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "enemies/enemy.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "game/game_scene.h"
#include "level/enemy_change_direct.h"
#include "level/level.h"
#include "bench/enemy_shelves.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

/// Frames of the ready sequence skipped before placing the enemies (about 3 s).
constexpr int kWarmupFrames = 200;
constexpr std::array kFamilies = {"EnemyNam",  "EnemyNhim",  "EnemyRuaGai",   "EnemySau",       "EnemyCua",
                                  "EnemyWolf", "EnemyZombie", "EnemyReindeed", "EnemyMa",        "EnemyRua",
                                  "EnemyEch",  "EnemyBom",   "EnemySauDat",   "EnemyRuaAoGiap"};

std::unique_ptr<autopilot_test::LevelRun> OpenWithEnemies(int count) {
  auto run = std::make_unique<autopilot_test::LevelRun>();
  run->Open(BENCH_DATA_DIR, 1, /*autoplay=*/false);
  for (int i = 0; i < kWarmupFrames; ++i) run->engine->Step();
  GameScene* game = GameManager::game;
  eng::GameObject* root = game->obLevel.get();
  eng::Scene& scene = *root->scene();
  const Level* level = root->GetBehaviour<Level>();
  const float x0 = level->cameraXMin + 2;
  bench_support::PlaceOnShelves(root, x0, count, kFamilies);
  run->engine->Step();  // their first frame
  scene.ForEach([](eng::GameObject& o) {
    if (Enemy* e = o.GetBehaviour<Enemy>()) e->Run();
  });
  for (int i = 0; i < 30; ++i) run->engine->Step();  // landed and walking
  return run;
}

// One simulated frame of level 1 with N awake enemies. A level that ends
// is opened again outside the timing.
void BM_Level1FrameWithAwakeEnemies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto run = OpenWithEnemies(count);
  for (auto _ : state) {
    run->engine->Step();
    run->watch->Poll();
    if (run->watch->decided()) {
      state.PauseTiming();
      run.reset();
      run = OpenWithEnemies(count);
      state.ResumeTiming();
    }
  }
  int awake = 0;
  run->engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (const Enemy* e = o.GetBehaviour<Enemy>(); e && e->running && !e->died) ++awake;
  });
  state.counters["enemies"] = count;
  state.counters["awake_at_end"] = awake;
}
BENCHMARK(BM_Level1FrameWithAwakeEnemies)
    ->Arg(0)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The first boss level, past its ready sequence.
std::unique_ptr<autopilot_test::LevelRun> OpenBossLevel() {
  auto run = std::make_unique<autopilot_test::LevelRun>();
  run->Open(BENCH_DATA_DIR, 20, /*autoplay=*/true);
  for (int i = 0; i < kWarmupFrames; ++i) run->engine->Step();
  return run;
}

// Level 20 with the autopilot at the keys, rendering off: the run-up, the
// dragon's arena and its fight, the flag. The figure to watch is
// frames_per_s. A run that ends is opened again outside the timing.
void BM_AutopilotBossLevelFrame(benchmark::State& state) {
  auto run = OpenBossLevel();
  int64_t frames = 0;
  for (auto _ : state) {
    run->engine->Step();
    run->watch->Poll();
    ++frames;
    if (run->watch->decided()) {
      state.PauseTiming();
      run.reset();
      run = OpenBossLevel();
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutopilotBossLevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
