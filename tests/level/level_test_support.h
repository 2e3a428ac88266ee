// A headless engine with the game's types and the shipped object templates,
// a Level record built in code with every template reference set, and
// helpers to find what the generator placed and to capture the log.
#pragma once

#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "level/level.h"
#include "level/object_pool.h"

namespace level_test {

/// Columns of codes as the stored layer text.
inline std::string LayerText(const std::vector<std::vector<int>>& columns) {
  std::string s = "[";
  for (size_t i = 0; i < columns.size(); ++i) {
    s += i ? ",[" : "[";
    for (size_t j = 0; j < columns[i].size(); ++j) s += (j ? "," : "") + std::to_string(columns[i][j]);
    s += "]";
  }
  s += "]";
  // Short texts are placeholders; pad valid JSON with spaces past the limit.
  while (s.size() < kMinLayerTextLength) s += ' ';
  return s;
}

/// A grid of `cols` columns of `rows` empty cells.
inline std::vector<std::vector<int>> Empty(int cols, int rows) {
  return std::vector<std::vector<int>>(cols, std::vector<int>(rows, 0));
}

class LogCapture {
 public:
  // Verbose lines are captured too, so the switch is on while capturing.
  LogCapture() : wasVerbose_(std::exchange(eng::VerboseLogSwitch(), true)) {
    previous_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      (level == eng::LogLevel::Error ? errors : infos).emplace_back(line);
    });
  }
  ~LogCapture() {
    eng::SetLogSink(previous_);
    eng::VerboseLogSwitch() = wasVerbose_;
  }
  bool ErrorContains(const std::string& part) const {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> errors, infos;

 private:
  bool wasVerbose_;
  eng::LogSink previous_;
};

class LevelFixture : public ::testing::Test {
 protected:
  LevelFixture() : engine_(Config()) {
    app::RegisterGameTypes(engine_.types());
    pools = ObjectPool::Ensure(engine_);
    NewLevel();
  }

  /// Replaces the level record (and everything placed) with a fresh one.
  void NewLevel() {
    if (pools) pools->ResetAllPool();
    if (root) engine_.activeScene().DestroyImmediate(root);
    for (eng::GameObject* o : std::vector<eng::GameObject*>(engine_.activeScene().roots()))
      engine_.activeScene().DestroyImmediate(o);
    root = engine_.activeScene().CreateObject("Level");
    level = root->AddBehaviour<Level>();
    UseShippedTemplates(*level);
  }

  static eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.headless = true;
    c.render = false;
    c.audio = false;
    c.prefsPath = ":memory:";
    c.dataDir = TEST_DATA_DIR;
    c.wallStartMs = 1'700'000'000'000;
    return c;
  }

  static void UseShippedTemplates(Level& l) {
    const std::string p = "Prefabs/Level/";
    l.brickHeartPrefab = p + "BrickHeart";
    l.brickAutoBreakPrefab = p + "BrickAutoBreak";
    l.changeDirectPrefab = p + "ChangeDirect";
    l.enemyNamPrefab = p + "EnemyNam";
    l.enemyRuaPrefab = p + "EnemyRua";
    l.enemyRuaAoGiapPrefab = p + "EnemyRuaAoGiap";
    l.enemyNhimPrefab = p + "EnemyNhim";
    l.enemyOngPrefab = p + "EnemyOng";
    l.enemyNhenPrefab = p + "EnemyNhen";
    l.enemyFlowerPrefab = p + "EnemyFlower";
    l.enemyChongPrefab = p + "EnemyChong";
    l.enemyEchPrefab = p + "EnemyEch";
    l.enemyFireFlyPrefab = p + "EnemyFireFly";
    l.enemyCannonPrefab = p + "EnemyCannon";
    l.enemySauPrefab = p + "EnemySau";
    l.enemyNguoiDatPrefab = p + "EnemyNguoiDat";
    l.enemyNguoiTuyetPrefab = p + "EnemyNguoiTuyet";
    l.enemyFallStoneDesertPrefab = p + "EnemyFallStoneDesert";
    l.enemyNuiLuaPrefab = p + "EnemyNuiLua";
    l.enemyCaChimPrefab = p + "EnemyCaChim";
    l.enemyHammerPrefab = p + "EnemyHammer";
    l.enemyBomPrefab = p + "EnemyBom";
    l.enemyCaNguaPrefab = p + "EnemyCaNgua";
    l.enemyCaDienPrefab = p + "EnemyCaDien";
    l.enemyRuaBienPrefab = p + "EnemyRuaBien";
    l.enemyCaBienPrefab = p + "EnemyCaBien";
    l.flagPrefab = p + "Flag";
    l.starPrefab = p + "Star";
    l.ladderPrefab = p + "Ladder";
    l.seaPrefab = p + "Sea";
    l.trampolinePrefab = p + "Trampoline";
    l.mileStonePrefab = p + "MileStone";
    l.pinealPrefab = p + "Pineal";
    l.hideLandPrefab = p + "Grass/HideLand";
    l.viewBoss = p + "ViewBoss";
    l.tutPrefab = p + "Tutorial";
    l.fireStickPrefab = p + "FireStick";
    l.snowBallPrefab = p + "SnowBall";
    l.waterColumnPrefab = p + "WaterColumn";
    l.listBossPrefab = {p + "Boss1", p + "Boss2", p + "Boss3"};
    l.onewayPrefab.clear();
    for (int k = 0; k < 5; ++k) l.onewayPrefab.push_back(p + "Grass/OneWay" + std::to_string(k));
    l.hideLandSprites.clear();
    for (int k = 0; k < 41; ++k) l.hideLandSprites.push_back("cover" + std::to_string(k));
  }

  /// Active objects named `name` in the active scene, in creation order.
  std::vector<eng::GameObject*> Named(const std::string& name) {
    std::vector<eng::GameObject*> out;
    engine_.activeScene().ForEach([&](eng::GameObject& o) {
      if (o.name() == name && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
  }
  std::vector<eng::Vec2> PositionsOf(const std::string& name) {
    std::vector<eng::Vec2> out;
    for (auto* o : Named(name)) out.push_back(o->position().xy());
    return out;
  }
  /// The data field `field` of the first behaviour of `o` that declares it
  /// (null when none does): how a level test reads the kinds above it.
  static nlohmann::json Field(const eng::GameObject& o, const char* field) {
    for (const auto& b : o.behaviours())
      if (const eng::FieldInfo* f = b->type().FindField(field)) return f->get(*b);
    return nullptr;
  }
  /// Active pooled copies named `name` (they live in the persistent scene).
  std::vector<eng::Vec2> PooledPositions(const std::string& name) {
    std::vector<eng::Vec2> out;
    engine_.persistentScene().ForEach([&](eng::GameObject& o) {
      if (o.name() == name && o.activeInHierarchy()) out.push_back(o.position().xy());
    });
    return out;
  }

  eng::Engine engine_;
  ObjectPool* pools = nullptr;
  eng::GameObject* root = nullptr;
  Level* level = nullptr;
};

}  // namespace level_test
