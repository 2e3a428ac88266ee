// Physics costs on a level-sized world: one ray cast against a 300 x 15 tile
// level with 300 moving colliders, and one physics step of 300 character
// controllers that each Move() and carry a trigger box overlapping others.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace eng;

constexpr int kColumns = 300, kRows = 15;
constexpr int kSolidLayer = 9, kOneWayLayer = 21, kActorLayer = 10;
constexpr int kActors = 300;
constexpr float kStep = 0.02f;      // seconds per physics step
constexpr float kGravity = -30.f;   // units/s^2
constexpr float kWalkSpeed = 3.f;   // units/s

std::unique_ptr<Engine> MakeEngine() {
  EngineConfig c;
  c.headless = true;
  c.render = false;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  return std::make_unique<Engine>(c);
}

void AddTile(Scene& scene, GameObject* parent, int x, int y, int layer) {
  GameObject* t = scene.CreateObject("Tile", parent);
  t->SetLayer(layer);
  t->SetLocalPosition({x + 0.5f, y + 0.5f, 0});
  t->AddBehaviour<BoxCollider>();
}

/// A level in the usual shape: two ground rows with pits, pipes standing on
/// the ground, floating brick runs and one-way ledges. One box per tile.
int BuildLevel(Scene& scene) {
  GameObject* root = scene.CreateObject("Terrain");
  int tiles = 0;
  for (int x = 0; x < kColumns; ++x) {
    bool pit = x % 37 >= 20 && x % 37 <= 22;
    for (int y = 0; y < 2 && !pit; ++y, ++tiles) AddTile(scene, root, x, y, kSolidLayer);
    if (x % 29 == 10 || x % 29 == 11)  // pipes, 3 high
      for (int y = 2; y < 5; ++y, ++tiles) AddTile(scene, root, x, y, kSolidLayer);
    if (x % 11 < 4 && x % 22 < 11)  // brick runs at row 6
      AddTile(scene, root, x, 6, kSolidLayer), ++tiles;
    if (x % 17 < 3)  // high bricks at row 10
      AddTile(scene, root, x, 10, kSolidLayer), ++tiles;
    if (x % 23 >= 14 && x % 23 < 18)  // one-way ledges at row 4
      AddTile(scene, root, x, 4, kOneWayLayer), ++tiles;
  }
  AddTile(scene, root, -1, 1, kSolidLayer);  // walls at both ends
  AddTile(scene, root, kColumns, 1, kSolidLayer);
  return tiles + 2;
}

// --- ray casts --------------------------------------------------------------

struct RayWorld {
  std::unique_ptr<Engine> engine = MakeEngine();
  std::vector<Vec2> origins;
  int tiles = 0;
  RayWorld() {
    Scene& scene = engine->activeScene();
    tiles = BuildLevel(scene);
    Random& rng = engine->random();
    for (int i = 0; i < kActors; ++i) {
      GameObject* a = scene.CreateObject("Actor");
      a->SetLayer(kActorLayer);
      a->SetLocalPosition({rng.Range(0.f, float(kColumns)), rng.Range(2.f, 13.f), 0});
      a->AddBehaviour<BoxCollider>()->SetSize({0.8f, 0.9f});
      a->AddBehaviour<KinematicBody>();
      a->Translate({0.1f, 0, 0});  // moved once: a fattened, moving proxy
    }
    engine->physics().SyncTransforms();
    for (int i = 0; i < 1024; ++i) origins.push_back({rng.Range(0.f, float(kColumns)), rng.Range(2.f, 14.f)});
  }
};

RayWorld& SharedRayWorld() {
  static RayWorld w;
  return w;
}

void RayBench(benchmark::State& state, Vec2 direction, float distance, uint32_t mask) {
  RayWorld& w = SharedRayWorld();
  PhysicsWorld& world = w.engine->physics();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto hit = world.Raycast(w.origins[i++ & 1023], direction, distance, mask);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
}

/// A ground probe: 3 units down against solid and one-way tiles.
void BM_RaycastGroundProbe(benchmark::State& state) {
  RayBench(state, {0, -1}, 3, LayerBit(kSolidLayer) | LayerBit(kOneWayLayer));
}
/// A look ahead: 8 units along x against every layer.
void BM_RaycastHorizontal(benchmark::State& state) { RayBench(state, {1, 0}, 8, kAllLayers); }
/// A long slanted ray across many tiles.
void BM_RaycastLongSlant(benchmark::State& state) { RayBench(state, {1, -0.3f}, 40, kAllLayers); }

BENCHMARK(BM_RaycastGroundProbe)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RaycastHorizontal)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RaycastLongSlant)->Unit(benchmark::kNanosecond);

// --- controllers and trigger pairs ------------------------------------------

struct Actor {
  CharacterController* cc;
  Vec2 v;
};

void BM_PhysicsStep300Controllers(benchmark::State& state) {
  auto engine = MakeEngine();
  Scene& scene = engine->activeScene();
  BuildLevel(scene);
  std::vector<Actor> actors;
  for (int i = 0; i < kActors; ++i) {
    GameObject* a = scene.CreateObject("Walker");
    a->SetLayer(kActorLayer);
    // 0.6 apart and 0.8 wide: each trigger box overlaps its neighbours.
    a->SetLocalPosition({2 + i * 0.6f, 3.f + static_cast<float>(i % 3), 0});
    auto* box = a->AddBehaviour<BoxCollider>();
    box->SetSize({0.8f, 0.9f});
    box->SetTrigger(true);
    auto* cc = a->AddBehaviour<CharacterController>();
    cc->platformMask = LayerBit(kSolidLayer) | LayerBit(kOneWayLayer);
    cc->oneWayPlatformMask = LayerBit(kOneWayLayer);
    actors.push_back({cc, {i % 2 ? kWalkSpeed : -kWalkSpeed, 0}});
  }
  PhysicsWorld& world = engine->physics();
  auto step = [&] {
    for (Actor& a : actors) {
      a.v.y += kGravity * kStep;
      a.cc->Move({a.v.x * kStep, a.v.y * kStep, 0});
      const ControllerCollisionState& s = a.cc->collisionState;
      if (s.below) a.v.y = 0;
      if (s.left || s.right) a.v.x = -a.v.x;
      GameObject& o = a.cc->gameObject();
      if (o.position().y < -5) o.SetPosition({o.position().x, 12, 0});  // fell into a pit
    }
    world.Step();
  };
  for (int i = 0; i < 100; ++i) step();  // land first
  for (auto _ : state) step();
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_PhysicsStep300Controllers)->Unit(benchmark::kMicrosecond);

}  // namespace
