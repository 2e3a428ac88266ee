// The flyers and swimmers as a player meets them on the shipped sea level:
// each kind's path while the hero watches from nearby, the cloud hunting him
// only inside its stretch and dropping its passenger, a walker drowning where
// a fish swims, and paths too short to patrol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_cloud.h"
#include "enemies/enemy_fly_ca.h"
#include "enemies/enemy_nhen.h"
#include "engine/core/log.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

constexpr int kSeaLevel = 8;
constexpr int kFps = 60;

/// The extent of an enemy's positions over a stretch of frames.
struct Track {
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
  void Add(eng::Vec3 p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
};

class SeaLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Open(TEST_DATA_DIR, kSeaLevel, false);
    for (int i = 0; i < 5 * kFps && !(game() && game()->state == GameState::PLAY && hero()); ++i) Step();
    ASSERT_EQ(game()->state, GameState::PLAY);
  }
  GameScene* game() const { return GameManager::game; }
  Player* hero() const { return game()->player.get(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) run.engine->Step();
  }
  /// The level's copy of template `name` placed nearest to x.
  Enemy* Nearest(const std::string& name, float x) {
    Enemy* best = nullptr;
    run.engine->activeScene().ForEach([&](eng::GameObject& o) {
      Enemy* e = o.name() == name ? o.GetBehaviour<Enemy>() : nullptr;
      if (e && (!best || std::fabs(o.position().x - x) < std::fabs(best->gameObject().position().x - x))) best = e;
    });
    return best;
  }
  /// Where the level keeps its enemies.
  eng::GameObject* Enemies() const { return game()->levelController->gameObject().FindChild("Enemies"); }
  /// A copy of the enemy template `name` at `at`, among the level's enemies.
  eng::GameObject* Add(const std::string& name, eng::Vec3 at) {
    eng::GameObject* o = run.engine->activeScene().Instantiate("Prefabs/Level/" + name, Enemies());
    o->SetPosition(at);
    return o;
  }
  /// Puts the hero at (x, y), standing still.
  void PutHero(float x, float y) {
    hero()->gameObject().SetPosition({x, y, 0});
    hero()->velocity = {};
  }
  Track Follow(Enemy& e, float seconds, const std::function<void()>& perFrame = {}) {
    Track t;
    for (int i = 0; i < seconds * kFps; ++i) {
      Step();
      if (perFrame) perFrame();
      t.Add(e.gameObject().position());
    }
    return t;
  }

  autopilot_test::LevelRun run;
};

struct PathCase {
  const char* name;
  float nearX;          ///< where the level places it
  eng::Vec2 heroAt;     ///< where the hero watches from
  float seconds;
  float minWidth, maxWidth;    ///< how far it travels along x
  float minHeight, maxHeight;  ///< and along y
};

class EachKindsPath : public SeaLevel, public ::testing::WithParamInterface<PathCase> {};

TEST_P(EachKindsPath, MovesAsItsKindMoves) {
  const PathCase c = GetParam();
  Enemy* e = Nearest(c.name, c.nearX);
  ASSERT_NE(e, nullptr) << c.name;
  PutHero(c.heroAt.x, c.heroAt.y);
  const Track t = Follow(*e, c.seconds);
  EXPECT_TRUE(e->running) << c.name << " woke in view";
  EXPECT_FALSE(e->died) << c.name << " lives where the level put it";
  EXPECT_GE(t.maxX - t.minX, c.minWidth) << c.name;
  EXPECT_LE(t.maxX - t.minX, c.maxWidth) << c.name;
  EXPECT_GE(t.maxY - t.minY, c.minHeight) << c.name;
  EXPECT_LE(t.maxY - t.minY, c.maxHeight) << c.name;
}

// The hero watches from the shore or from the sea next to each creature.
INSTANTIATE_TEST_SUITE_P(
    SeaLevelCreatures, EachKindsPath,
    ::testing::Values(
        // The short-patrol bee: 2 units either side of its cell, level.
        PathCase{"EnemyOng", 31.5f, {26, -0.5f}, 4, 3.9f, 4.01f, 0, 0.01f},
        // The spider: from 2 rows under its cell down to the ground's top, straight.
        PathCase{"EnemyNhen", 60.5f, {56, -0.5f}, 5, 0, 0.01f, 3.9f, 4.01f},
        // The fish keeps its depth while it swims to and fro.
        PathCase{"EnemyCaBien", 19.5f, {12, -0.5f}, 4, 2, 10, 0, 0.05f},
        // The sea turtle walks the sea floor.
        PathCase{"EnemyRuaBien", 41.5f, {36, -0.5f}, 4, 2, 14, 0, 0.6f},
        // The leaping fish leaps about 5 units up and dives back near its start.
        PathCase{"EnemyCaChim", 74.5f, {81, -0.5f}, 6, 0.5f, 6, 3.5f, 7.6f},
        // The seahorse drifts and charges at the hero.
        PathCase{"EnemyCaNgua", 108.5f, {118.5f, -0.5f}, 6, 2, 30, 0.2f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeaLevel, TheSpidersThreadHangsFromAboveItsPathAndGoesWhenItDies) {
  auto* spider = dynamic_cast<EnemyNhen*>(Nearest("EnemyNhen", 60.5f));
  ASSERT_NE(spider, nullptr);
  PutHero(56, -0.5f);
  eng::GameObject* thread = spider->line.get();
  ASSERT_NE(thread, nullptr);
  const float tie = spider->moveStepPos.front().y + 2;
  for (int i = 0; i < 3 * kFps; i += 20) {
    Step(20);
    const float y = spider->gameObject().position().y;
    EXPECT_NEAR(thread->localScale().x, tie - y, 1e-3f) << "reaches from the tie down to the spider";
    EXPECT_NEAR(thread->position().y, (tie + y) / 2, 1e-3f);
  }
  const int kills = game()->numKilledEnemy;
  spider->EnemyDie(1);
  spider->EnemyDie(1);
  Step();
  EXPECT_FALSE(spider->line) << "the thread went with it";
  EXPECT_LT(spider->gameObject().localScale().y, 0) << "flipped upside down once";
  EXPECT_EQ(game()->numKilledEnemy, kills + 1) << "scored once";
}

TEST_F(SeaLevel, TheElectricFishWaitsForTheHeroWithinThreeUnitsThenKeepsCycling) {
  auto* fish = dynamic_cast<EnemyFlyCa*>(Nearest("EnemyCaDien", 47.5f));
  ASSERT_NE(fish, nullptr);
  ASSERT_EQ(fish->moveStepPos.size(), 2u);
  const float bottom = fish->moveStepPos[0].y, top = fish->moveStepPos[1].y;
  // Four units off: it stays put.
  PutHero(fish->moveStepPos[0].x + 4.2f, -0.5f);
  const Track still = Follow(*fish, 2, [&] { PutHero(fish->moveStepPos[0].x + 4.2f, -0.5f); });
  EXPECT_TRUE(fish->running);
  EXPECT_FALSE(fish->runFly);
  EXPECT_LT(still.maxY - still.minY, 1e-3f);
  // Within three units it darts up to its top point; then the hero leaves and
  // it goes on: up, rest, down, rest, for as long as the level lasts.
  PutHero(fish->moveStepPos[0].x + 2.5f, -1.5f);
  Step();
  EXPECT_TRUE(fish->runFly);
  PutHero(fish->moveStepPos[0].x + 12, -0.5f);
  const Track cycling = Follow(*fish, 9);
  EXPECT_NEAR(cycling.maxY, top, 0.05f);
  EXPECT_NEAR(cycling.minY, bottom, 0.05f);
  const float before = fish->gameObject().position().y;
  const Track later = Follow(*fish, 4.5f);
  EXPECT_GT(later.maxY - later.minY, 1.5f) << "still cycling from y " << before;
}

TEST_F(SeaLevel, ACloudHuntsTheHeroOnlyInsideItsStretchAndDropsItsPassenger) {
  // A cloud over the last stretch of shore: its area is 12 units either side.
  auto* cloud = Add("EnemyCloud", {134, 3, 0})->GetBehaviour<EnemyCloud>();
  ASSERT_NE(cloud, nullptr);
  // The hero waits left of the area: the cloud stays and drops nothing.
  PutHero(120, -0.5f);
  const auto passengers = [&] {
    int n = 0;
    run.engine->activeScene().ForEach([&](eng::GameObject& g) { n += g.name() == "EnemyNhim" ? 1 : 0; });
    return n;
  };
  const int before = passengers();
  const Track waiting = Follow(*cloud, 6, [&] { PutHero(120, -0.5f); });
  EXPECT_EQ(cloud->_startX, 122);
  EXPECT_EQ(cloud->_endX, 146);
  EXPECT_LT(waiting.maxX - waiting.minX, 1e-4f);
  EXPECT_EQ(passengers(), before);
  // Inside, it heads for 3 units right of him, never leaves the area, and
  // drops a passenger every 5 s, which lands on the shore.
  PutHero(126, -0.5f);
  const Track hunting = Follow(*cloud, 5.5f, [&] { PutHero(126, -0.5f); });
  EXPECT_NEAR(cloud->gameObject().position().x, 129, 0.5f) << "hovering right of the hero";
  EXPECT_GT(hunting.minX, cloud->_startX);
  EXPECT_LT(hunting.maxX, cloud->_endX);
  EXPECT_EQ(passengers(), before + 1);
  // The hero runs past its right end: it stops at once and stays inside.
  PutHero(149, -0.5f);
  const Track left = Follow(*cloud, 2, [&] { PutHero(149, -0.5f); });
  EXPECT_LT(left.maxX - left.minX, 0.2f);
  EXPECT_LT(left.maxX, cloud->_endX);
}

TEST_F(SeaLevel, AWalkerFallingIntoTheSeaDrownsWhileAFishSwimsOn) {
  eng::Handle<Enemy> walker = Add("EnemyNam", {16.5f, 1, 0})->GetBehaviour<Enemy>();
  Enemy* fish = Nearest("EnemyCaBien", 19.5f);
  ASSERT_NE(fish, nullptr);
  PutHero(10, -0.5f);
  const int kills = game()->numKilledEnemy;
  for (int i = 0; i < 4 * kFps && walker && !walker->died; ++i) Step();
  ASSERT_TRUE(!walker || walker->died) << "the mushroom drowned";
  EXPECT_TRUE(!walker || walker->runEffectDie) << "flipped, falling out of the screen";
  EXPECT_EQ(game()->numKilledEnemy, kills + 1);
  Step(2 * kFps);
  EXPECT_FALSE(fish->died) << "the fish lives in the sea";
}

TEST_F(SeaLevel, APathOfFewerThanTwoPointsLeavesItsEnemyStill) {
  std::vector<std::string> errors;
  eng::LogSink previous = eng::SetLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error && line.find("two points") != std::string_view::npos) errors.emplace_back(line);
  });
  const eng::Vec3 at{15, 3, 0};
  const std::vector<std::vector<eng::Vec3>> paths = {{}, {at}};
  std::vector<Enemy*> placed;
  for (const char* kind : {"EnemyOng", "EnemyNhen"})
    for (const auto& path : paths) {
      Enemy* e = Add(kind, at)->GetBehaviour<Enemy>();
      e->Init(path);
      placed.push_back(e);
    }
  PutHero(10, -0.5f);
  Step(2 * kFps);
  eng::SetLogSink(previous);
  for (Enemy* e : placed) {
    EXPECT_TRUE(e->running);
    EXPECT_EQ(e->gameObject().position(), at) << e->gameObject().name();
  }
  EXPECT_EQ(errors.size(), placed.size()) << "one line for each";
}

}  // namespace

