// The menu scenes' costs: a frame of the level-select map of sixty levels
// while a finger drags it, drawn by the offscreen renderer (the map's target
// is under 2 ms a frame).
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "scenes/my_scene_manager.h"
#include "scenes/select_level/select_level_scene.h"

namespace {

eng::EngineConfig Config() {
  eng::EngineConfig c;
  c.headless = true;
  c.render = true;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.width = 1920;
  c.height = 1080;
  return c;
}

void BM_LevelMapDragFrameOffscreen(benchmark::State& state) {
  eng::Engine engine(Config());
  app::RegisterGameTypes(engine.types());
  MySceneManager::Instance()->ChangeScene(EScene::SELECT_LEVEL, true);
  // Past the load and the veil, and every picture rasterised once.
  for (int i = 0; i < 120; ++i) engine.Step();
  if (!SelectLevelScene::selectLevelScene) {
    state.SkipWithError("the level-select map did not open");
    return;
  }
  float x = 1700;
  for (auto _ : state) {
    // Drag from right to left across the map, lift, and start again.
    if (x < 300) {
      engine.input().RemoveInjectedPointer(1);
      engine.Step();
      x = 1700;
    }
    engine.input().InjectPointer(1, {x, 560}, true);
    x -= 30;
    engine.Step();
  }
}
BENCHMARK(BM_LevelMapDragFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
