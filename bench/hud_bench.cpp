// HUD and scroll view costs per frame: the in-level HUD template (outlined,
// shadowed counters over nine-sliced pills) painted by the offscreen
// renderer at 1920x1080, and a scroll view of N item buttons dragged by a
// finger, laid out, hit-tested and painted (clipped) on a canvas that draws
// nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "bench/discard_canvas.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace {

using namespace eng;

constexpr float kItemPx = 160;     // reference pixels between item centres
constexpr int kItemsPerColumn = 5;

using bench_support::DiscardCanvas;

EngineConfig Config(bool render) {
  EngineConfig c;
  c.headless = true;
  c.render = render;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.width = 1920;
  c.height = 1080;
  return c;
}

// Argument 0: an empty frame (the baseline), 1: the HUD on it.
void BM_HudFrameOffscreen(benchmark::State& state) {
  Engine engine(Config(true));
  app::RegisterGameTypes(engine.types());
  GameObject* hud = state.range(0) ? engine.activeScene().Instantiate("Prefabs/UI/Hud") : nullptr;
  int score = 0;
  for (auto _ : state) {
    // A changing number re-renders one text a frame, as during play.
    if (hud) hud->FindChild("ViewScore/Text")->GetBehaviour<UiText>()->text = std::to_string(score += 50);
    engine.Step();
  }
}
BENCHMARK(BM_HudFrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollViewDrag(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  Engine engine(Config(false));
  Scene& scene = engine.activeScene();
  GameObject* view = scene.CreateObject("View");
  view->AddBehaviour<UiRect>()->StretchToParent();
  view->AddBehaviour<ScrollView>()->vertical = false;
  GameObject* content = scene.CreateObject("Content", view);
  auto* cr = content->AddBehaviour<UiRect>();
  cr->anchorMin = cr->anchorMax = cr->pivot = {0, 0};
  const int columns = (items + kItemsPerColumn - 1) / kItemsPerColumn;
  cr->sizeDelta = {kItemPx * static_cast<float>(columns), 1080};
  for (int i = 0; i < items; ++i) {
    GameObject* item = scene.CreateObject("Item" + std::to_string(i), content);
    auto* r = item->AddBehaviour<UiRect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = {kItemPx * (0.5f + static_cast<float>(i / kItemsPerColumn)),
                           kItemPx * (0.8f + static_cast<float>(i % kItemsPerColumn))};
    r->sizeDelta = {120, 120};
    item->AddBehaviour<UiImage>()->picture = "art/ui/hud/hud_star_full.svg";
    item->AddBehaviour<Button>();
    item->AddBehaviour<UiText>()->text = std::to_string(i + 1);
  }
  DiscardCanvas canvas;
  float x = 1800;
  bool down = false;
  for (auto _ : state) {
    // Drag from right to left across the screen, lift, and start again.
    if (!down || x < 200) {
      engine.input().RemoveInjectedPointer(1);
      engine.Step();
      x = 1800;
    }
    engine.input().InjectPointer(1, {x, 540}, true);
    down = true;
    x -= 40;
    engine.Step();
    engine.ui().Paint(canvas);
  }
  state.counters["draws/frame"] = benchmark::Counter(static_cast<double>(canvas.draws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollViewDrag)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
