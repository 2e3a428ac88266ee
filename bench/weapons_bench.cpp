// The cost of a busy firefight: level 1 headless with rendering off and no
// autopilot, 100 awake enemies of the ground families walking on shelves
// above the level, and 100 bullets and projectiles in flight above the hero
// (the hero's darts, thrown darts and cannonballs, all moving). The figure
// to watch is the median frame; the target is under 50 µs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "enemies/cannon_bullet.h"
#include "enemies/enemy.h"
#include "enemies/hammer_bullet.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/bullets/dart_bullet.h"
#include "level/enemy_change_direct.h"
#include "level/level.h"
#include "bench/enemy_shelves.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

constexpr int kWarmupFrames = 200;
constexpr int kEnemies = 100;
constexpr int kPerShelf = 50;
/// Projectiles of each kind, and the slow speed that keeps them in the air.
constexpr int kDarts = 50, kThrown = 25, kBalls = 25;
constexpr float kSlowSpeed = 1;
/// Frames after which the flying pieces are put back where they started.
constexpr int kReseedFrames = 600;

constexpr std::array kFamilies = {"EnemyNam", "EnemyNhim", "EnemySau", "EnemyWolf", "EnemyRua", "EnemyNguoiDat"};

struct Firefight {
  std::unique_ptr<autopilot_test::LevelRun> run;
  std::vector<eng::ObjectHandle> pieces;
  std::vector<eng::Vec3> starts;
  int frames = 0;

  void Reseed() {
    for (size_t i = 0; i < pieces.size(); ++i) {
      eng::GameObject* o = pieces[i].get();
      if (!o) continue;  // hit something and went
      o->SetPosition(starts[i]);
      if (auto* d = o->GetBehaviour<DartBullet>()) d->velocity = {kSlowSpeed, 0, 0};
    }
    frames = 0;
  }
};

std::unique_ptr<Firefight> Open(bool withPieces) {
  auto f = std::make_unique<Firefight>();
  f->run = std::make_unique<autopilot_test::LevelRun>();
  f->run->Open(BENCH_DATA_DIR, 1, /*autoplay=*/false);
  for (int i = 0; i < kWarmupFrames; ++i) f->run->engine->Step();
  GameScene* game = GameManager::game;
  eng::GameObject* root = game->obLevel.get();
  eng::Scene& scene = *root->scene();
  const Level* level = root->GetBehaviour<Level>();
  const float x0 = level->cameraXMin + 2;
  bench_support::PlaceOnShelves(root, x0, kEnemies, kFamilies, {.perShelf = kPerShelf});
  // The pieces fly in a band over the hero, clear of the shelves.
  const eng::Vec3 hero = game->player->gameObject().position();
  auto place = [&](const char* name, int i) {
    eng::GameObject* o = scene.Instantiate(std::string("Prefabs/Level/") + name, root);
    o->SetPosition({hero.x - 8 + (i % 16), hero.y + 4 + static_cast<float>(i / 16) * 0.7f, 0});
    f->pieces.emplace_back(o);
    f->starts.push_back(o->position());
    return o;
  };
  int k = 0;
  if (withPieces) {
  for (int i = 0; i < kDarts; ++i, ++k) place("BulletDart", k)->GetBehaviour<DartBullet>()->velocity = {kSlowSpeed, 0, 0};
  for (int i = 0; i < kThrown; ++i, ++k) {
    auto* h = place("HammerDart", k)->GetBehaviour<HammerBullet>();
    h->Fire(1, true);
    h->velocity = {kSlowSpeed, 0, 0};
  }
  for (int i = 0; i < kBalls; ++i, ++k) {
    auto* b = place("CannonBullet", k)->GetBehaviour<CannonBullet>();
    b->Fire(1);
    b->velocity = {kSlowSpeed, 0, 0};
  }
  }
  f->run->engine->Step();
  scene.ForEach([](eng::GameObject& o) {
    if (Enemy* e = o.GetBehaviour<Enemy>()) e->Run();
  });
  for (int i = 0; i < 30; ++i) f->run->engine->Step();
  return f;
}

// Arg 1: with the 100 flying pieces; arg 0: the enemies alone, so that the
// difference is what the pieces cost.
void BM_FrameWith100ProjectilesAnd100AwakeEnemies(benchmark::State& state) {
  const bool withPieces = state.range(0) != 0;
  auto f = Open(withPieces);
  for (auto _ : state) {
    f->run->engine->Step();
    f->run->watch->Poll();
    if (++f->frames >= kReseedFrames || f->run->watch->decided()) {
      state.PauseTiming();
      if (f->run->watch->decided()) f = Open(withPieces);
      else f->Reseed();
      state.ResumeTiming();
    }
  }
  int flying = 0, awake = 0;
  f->run->engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.GetBehaviour<DartBullet>() || o.GetBehaviour<HammerBullet>() || o.GetBehaviour<CannonBullet>()) ++flying;
    if (const Enemy* e = o.GetBehaviour<Enemy>(); e && e->running && !e->died) ++awake;
  });
  state.counters["flying_at_end"] = flying;
  state.counters["awake_at_end"] = awake;
}
BENCHMARK(BM_FrameWith100ProjectilesAnd100AwakeEnemies)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
