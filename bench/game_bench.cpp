// Whole-game costs with the autopilot at the keys: simulated frames of level 5
// played headless with rendering off (the figure to watch: frames per second
// of wall time), and the autopilot's own share, one full look-ahead plan.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_app.h"
#include "app/run_report.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/autopilot/autopilot.h"
#include "level/object_pool.h"
#include "progress/anti_cheat_pref.h"
#include "progress/game_manager.h"

namespace {

/// Level 5: the longest and busiest level of the first world.
constexpr int kLevel = 5;
/// Frames of the ready sequence skipped before measuring (about 3 s).
constexpr int kWarmupFrames = 200;

struct Game {
  app::SessionWatch watch;
  std::unique_ptr<eng::Engine> engine;
  autopilot::Autopilot* pilot = nullptr;

  Game() {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    eng::EngineConfig c;
    c.headless = true;
    c.render = false;
    c.audio = false;
    c.dataDir = BENCH_DATA_DIR;
    c.prefsPath = ":memory:";
    c.wallStartMs = 0;
    engine = std::make_unique<eng::Engine>(c);
    app::RegisterGameTypes(engine->types());
    ObjectPool::Ensure(*engine);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = kLevel;
    engine->LoadScene("Game");
    pilot = engine->persistentScene().CreateObject("Autopilot")->AddBehaviour<autopilot::Autopilot>();
    for (int i = 0; i < kWarmupFrames; ++i) engine->Step();
  }
  ~Game() {
    engine.reset();
    GameManager::ResetForTests();
  }
};

// One simulated frame of the whole game; a run that ends (flag or game
// over) starts the level again outside the timing.
void BM_AutopilotLevel5Frame(benchmark::State& state) {
  auto game = std::make_unique<Game>();
  int64_t frames = 0;
  for (auto _ : state) {
    game->engine->Step();
    game->watch.Poll();
    ++frames;
    if (game->watch.decided()) {
      state.PauseTiming();
      game = std::make_unique<Game>();
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutopilotLevel5Frame)->Unit(benchmark::kMicrosecond);

// The same frames with the autopilot switched off: the difference to the
// benchmark above is the autopilot's cost per frame.
void BM_Level5FrameWithoutAutopilot(benchmark::State& state) {
  Game game;
  game.pilot->SetEnabled(false);
  for (auto _ : state) game.engine->Step();
}
BENCHMARK(BM_Level5FrameWithoutAutopilot)->Unit(benchmark::kMicrosecond);

}  // namespace
