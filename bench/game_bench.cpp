// Whole-game costs with the autopilot at the keys: simulated frames of level 5
// played headless with rendering off (the figure to watch: frames per second
// of wall time), and the autopilot's own share, one full look-ahead plan.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/game/autopilot/autopilot_env.h"

namespace {

/// Level 5: the longest and busiest level of the first world.
constexpr int kLevel = 5;
/// Frames of the ready sequence skipped before measuring (about 3 s).
constexpr int kWarmupFrames = 200;

// Level 5 with the autopilot at the keys, past its ready sequence.
std::unique_ptr<autopilot_test::LevelRun> OpenLevel() {
  auto run = std::make_unique<autopilot_test::LevelRun>();
  run->Open(BENCH_DATA_DIR, kLevel, /*autoplay=*/true);
  for (int i = 0; i < kWarmupFrames; ++i) run->engine->Step();
  return run;
}

// Times one simulated frame of the whole game per iteration; a run that
// ends (flag or game over) is opened again by `open` outside the timing.
template <class Open>
void TimeFrames(benchmark::State& state, Open open) {
  auto game = open();
  int64_t frames = 0;
  for (auto _ : state) {
    game->engine->Step();
    game->watch->Poll();
    ++frames;
    if (game->watch->decided()) {
      state.PauseTiming();
      game.reset();
      game = open();
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_AutopilotLevel5Frame(benchmark::State& state) { TimeFrames(state, OpenLevel); }
BENCHMARK(BM_AutopilotLevel5Frame)->Unit(benchmark::kMicrosecond);

// Every shipped level with the autopilot at the keys, for the flag (goal 0)
// or for the stars first (goal 1): one simulated frame of the whole game
// past the ready sequence. frames_per_s is the figure to watch.
void BM_AutopilotEveryLevelFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto goal = state.range(1) ? autopilot::Autopilot::Goal::Stars : autopilot::Autopilot::Goal::Finish;
  const auto open = [&] {
    auto run = std::make_unique<autopilot_test::LevelRun>();
    run->Open(BENCH_DATA_DIR, level, /*autoplay=*/true);
    run->pilot->goal = goal;
    for (int i = 0; i < kWarmupFrames; ++i) run->engine->Step();
    return run;
  };
  TimeFrames(state, open);
}
BENCHMARK(BM_AutopilotEveryLevelFrame)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 9, 20}, {0, 1}})
    ->ArgNames({"level", "stars"})
    ->Unit(benchmark::kMicrosecond);

// The same frames with the autopilot switched off: the difference to the
// benchmark above is the autopilot's cost per frame.
void BM_Level5FrameWithoutAutopilot(benchmark::State& state) {
  auto game = OpenLevel();
  game->pilot->SetEnabled(false);
  for (auto _ : state) game->engine->Step();
}
BENCHMARK(BM_Level5FrameWithoutAutopilot)->Unit(benchmark::kMicrosecond);

}  // namespace
