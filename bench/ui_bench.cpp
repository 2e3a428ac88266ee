// UI costs per frame: layout, pointer routing and overlay painting of a
// screen of N buttons (each with an image and a label), with two fingers
// moving over them, on a canvas that draws nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "bench/discard_canvas.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace {

using namespace eng;

constexpr int kColumns = 20;          // buttons per row
constexpr float kCellPx = 90;         // reference pixels between button centres
constexpr float kButtonPx = 80;       // reference pixels, button side

using bench_support::DiscardCanvas;

std::unique_ptr<Engine> MakeMenu(int buttons) {
  EngineConfig c;
  c.headless = true;
  c.render = false;
  c.audio = false;
  c.width = 1920;
  c.height = 1080;
  auto engine = std::make_unique<Engine>(c);
  Scene& scene = engine->activeScene();
  GameObject* panel = scene.CreateObject("Panel");
  panel->AddBehaviour<UiRect>()->StretchToParent();
  for (int i = 0; i < buttons; ++i) {
    GameObject* b = scene.CreateObject("Button" + std::to_string(i), panel);
    auto* r = b->AddBehaviour<UiRect>();
    r->anchorMin = r->anchorMax = {0, 1};
    float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
    r->anchoredPosition = {60 + kCellPx * column, -60 - kCellPx * row};
    r->sizeDelta = {kButtonPx, kButtonPx};
    b->AddBehaviour<UiImage>()->picture = "ui/button.svg";
    b->AddBehaviour<Button>();
    GameObject* label = scene.CreateObject("Label", b);
    label->AddBehaviour<UiRect>()->StretchToParent();
    label->AddBehaviour<UiText>()->text = std::to_string(i + 1);
  }
  return engine;
}

void BM_UiFrame(benchmark::State& state) {
  auto engine = MakeMenu(static_cast<int>(state.range(0)));
  DiscardCanvas canvas;
  Input& input = engine->input();
  float t = 0;
  for (auto _ : state) {
    t += 7;
    input.InjectPointer(1, {std::fmod(t, 1900.f), 100}, true);
    input.InjectPointer(2, {std::fmod(t * 1.3f, 1900.f), 400}, true);
    input.BeginFrame();
    engine->ui().Update();
    engine->ui().Paint(canvas);
  }
  benchmark::DoNotOptimize(canvas.draws);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
