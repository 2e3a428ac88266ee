// Rendering cost: one offscreen frame of many sprites of a few pictures
// (sorting, projection, culling and the software rasteriser), the same scene
// on the null renderer (which should cost next to nothing), a frame of
// particles, and a frame of a world's full-screen parallax backdrop.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/level_backdrop.h"

namespace {

eng::EngineConfig BenchConfig(bool render) {
  eng::EngineConfig c;
  c.headless = true;
  c.render = render;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.width = 1280;
  c.height = 720;
  return c;
}

// A level-sized screen: sprites on a grid across the view (about a third
// off screen), in a few layers and orders.
void FillSprites(eng::Engine& engine, int count) {
  engine.activeScene().CreateObject("Camera")->AddBehaviour<eng::Camera>();
  const char* pictures[] = {"art/sandbox/ground.svg", "art/sandbox/hero.svg", "art/sandbox/cloud.svg"};
  for (int i = 0; i < count; ++i) {
    eng::GameObject* o = engine.activeScene().CreateObject("S");
    o->SetPosition({-13.f + static_cast<float>(i % 40) * 0.9f, -5.f + static_cast<float>(i / 40 % 12), 0});
    auto* s = o->AddBehaviour<eng::SpriteRenderer>();
    s->sprite = pictures[i % 3];
    s->size = {1, 1};
    s->sortingOrder = i % 5;
  }
}

void BM_OffscreenSpriteFrame(benchmark::State& state) {
  eng::Engine engine(BenchConfig(true));
  FillSprites(engine, static_cast<int>(state.range(0)));
  engine.render().RenderFrame();  // rasterise the pictures once
  for (auto _ : state) engine.render().RenderFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OffscreenSpriteFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_NullSpriteFrame(benchmark::State& state) {
  eng::Engine engine(BenchConfig(false));
  FillSprites(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) engine.render().RenderFrame();
}
BENCHMARK(BM_NullSpriteFrame)->Arg(2000);

void BM_ParticleStepAndDraw(benchmark::State& state) {
  eng::Engine engine(BenchConfig(true));
  engine.activeScene().CreateObject("Camera")->AddBehaviour<eng::Camera>();
  auto* ps = engine.activeScene().CreateObject("Fx")->AddBehaviour<eng::ParticleSystem>();
  ps->maxParticles = 1000;
  ps->emissionRate = 500;
  ps->lifetime = 2;
  for (int i = 0; i < 120; ++i) engine.Step();  // reach a steady count
  for (auto _ : state) engine.Step();
  state.counters["particles"] = static_cast<double>(ps->particleCount());
}
BENCHMARK(BM_ParticleStepAndDraw)->Unit(benchmark::kMillisecond);

// The grass world's sky and three backdrop layers at 1280x720 with the game
// camera's size, the camera moving sideways as it does in play.
void BM_OffscreenBackdropFrame(benchmark::State& state) {
  eng::Engine engine(BenchConfig(true));
  eng::GameObject* cam = engine.activeScene().CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->AddBehaviour<eng::Camera>()->orthographicSize = 6;
  engine.activeScene().CreateObject("Backdrop")->AddBehaviour<LevelBackdrop>();
  float x = 0;
  for (int i = 0; i < 10; ++i) engine.render().RenderFrame();  // rasterise the layers once
  for (auto _ : state) {
    x += 0.05f;
    cam->SetPosition({x, 0, -10});
    engine.render().RenderFrame();
  }
}
BENCHMARK(BM_OffscreenBackdropFrame)->Unit(benchmark::kMillisecond);

}  // namespace
