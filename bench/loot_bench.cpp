// The cost of what a player loots. A simulated frame of a level holding 300
// coins and 100 bricks, every one active (no rendering, no autopilot); and a
// frame that breaks 50 bricks at once (a shell run along a row), with the
// pieces taken from the debris pool: after the first attempt the pools hold
// enough, so the counter `grown` (copies made after it) stays 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "level/bricks/brick_break.h"
#include "level/bricks/brick_coin.h"
#include "level/collectibles/coin.h"
#include "level/object_pool.h"

namespace {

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

size_t PooledCopies(ObjectPool& pools) {
  size_t n = 0;
  for (const eng::ObjectRef* ref : {&pools.poolBrickBreak, &pools.poolBreakPath})
    if (PoolBase* pool = ObjectPool::PoolOf(*ref)) n += pool->freeCount() + pool->activeCount();
  return n;
}

void BM_FrameWith300CoinsAnd100Bricks(benchmark::State& state) {
  auto engine = MakeEngine();
  engine->Step();
  ObjectPool& pools = *ObjectPool::INSTANCE.get();
  // Coins in two rows over 150 columns, bricks in a row above them.
  for (int i = 0; i < 300; ++i) pools.GetCoin({0.5f + static_cast<float>(i / 2), i % 2 ? -2.5f : -3.5f, 0});
  for (int i = 0; i < 100; ++i) {
    const eng::Vec3 at{0.5f + static_cast<float>(i), 0.5f, 0};
    if (i % 2) pools.GetBrickCoin(at);
    else pools.GetBrickBreak(at);
  }
  for (int i = 0; i < 10; ++i) engine->Step();
  for (auto _ : state) engine->Step();
}
BENCHMARK(BM_FrameWith300CoinsAnd100Bricks)->Unit(benchmark::kMicrosecond);

void BM_FrameBreaking50Bricks(benchmark::State& state) {
  auto engine = MakeEngine();
  engine->Step();
  ObjectPool& pools = *ObjectPool::INSTANCE.get();
  size_t afterFirst = 0;
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<BrickBreak*> row;
    for (int i = 0; i < 50; ++i) row.push_back(pools.GetBrickBreak({0.5f + static_cast<float>(i), 0.5f, 0}));
    engine->Step();
    state.ResumeTiming();
    for (BrickBreak* brick : row)
      if (brick) brick->DestroyBrick(false);
    engine->Step();
    state.PauseTiming();
    // The pieces fly 5.5 s, then go back to their pool.
    for (int i = 0; i < 6 * 60; ++i) engine->Step();
    if (first) afterFirst = PooledCopies(pools);
    first = false;
    state.ResumeTiming();
  }
  state.counters["grown"] = static_cast<double>(PooledCopies(pools) - afterFirst);
}
BENCHMARK(BM_FrameBreaking50Bricks)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
