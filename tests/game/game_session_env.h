// Shared set-up of the session and hero tests: the game scene played headless
// on a fixture level built in code (flat ground from x 0 to 60 with its top
// at y -6, the start mark at x 3), with scripted keys. Tests add walls,
// ceilings, gaps and zones to the level object before or after the hero
// spawns, and step frames until the session reaches PLAY.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "app/game_app.h"
#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/register_types.h"
#include "level/level.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"

namespace game_test {

/// Top of the fixture ground (world y): row 0's cells cover y -7..-6.
constexpr float kGroundTop = -6;
constexpr float kStartX = 3;
constexpr float kFrame = 1.f / 60;

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
    config.headlessFrameSeconds = frameSeconds;
    engine = std::make_unique<eng::Engine>(config);
    app::RegisterGameTypes(engine->types());
    engine->prefs().SetInt("show_help_game", 1);
    GameManager::selectedLevel = 1;
    GameManager::selectedMode = Constant::Mode::NORMAL;
    engine->LoadScene("Game");
    game = GameManager::game;
    ASSERT_NE(game, nullptr);
    game->levelSource = [this](GameScene&, int) { return BuildLevel(); };
  }

  void TearDown() override { engine.reset(); }

  /// A box on the solid platform layer, under the level.
  eng::GameObject* Solid(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                         int layer = Constant::Layer::PLATFORM) {
    eng::GameObject* o = engine->activeScene().CreateObject(name, levelRoot);
    o->SetLayer(layer);
    o->SetLocalPosition({center.x, center.y, 0});
    o->AddBehaviour<eng::BoxCollider>()->SetSize(size);
    return o;
  }
  /// A trigger box with a tag (coins, bricks, water, zones).
  eng::GameObject* Trigger(const std::string& tag, eng::Vec2 center, eng::Vec2 size) {
    eng::GameObject* o = engine->activeScene().CreateObject(tag, levelRoot);
    o->SetTag(tag);
    o->SetLocalPosition({center.x, center.y, 0});
    auto* box = o->AddBehaviour<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o;
  }

  /// Ground from x 0 to groundEnd, the start mark, and a Level record with
  /// camera bounds (its layers are empty, so the generator places nothing).
  eng::GameObject* BuildLevel() {
    levelRoot = engine->activeScene().CreateObject("FixtureLevel");
    Level* record = levelRoot->AddBehaviour<Level>();
    record->cameraXMin = 0;
    record->cameraXMax = 200;
    for (std::string* layer : {&record->info, &record->platform, &record->secret, &record->water,
                               &record->backCol1, &record->backCol2, &record->backCol3})
      *layer = "[]";
    Solid("Ground", {groundEnd / 2, kGroundTop - 0.5f}, {groundEnd, 1});
    eng::GameObject* mark = engine->activeScene().CreateObject("StartMark", levelRoot);
    mark->SetTag("Player");
    mark->SetLocalPosition({kStartX, kGroundTop + 0.5f, 0});
    if (extraLevel) extraLevel(*record);
    return levelRoot;
  }

  /// Steps one frame with exactly these keys held.
  void Frame(std::initializer_list<eng::Key> held = {}) {
    engine->input().ClearInjected();
    for (eng::Key k : held) engine->input().InjectKey(k, true);
    engine->Step();
  }
  void Frames(int n, std::initializer_list<eng::Key> held = {}) {
    for (int i = 0; i < n; ++i) Frame(held);
  }
  /// Steps until the session plays and the hero stands (at most 5 s).
  void PlayUntilReady() {
    const int frames = static_cast<int>(5 / frameSeconds);
    for (int i = 0; i < frames && !(game->state == GameState::PLAY && player() && player()->isGrounded()); ++i) Frame();
    ASSERT_EQ(game->state, GameState::PLAY);
    ASSERT_TRUE(player()->isGrounded());
  }
  Player* player() const { return game->player.get(); }
  eng::Vec3 pos() const { return player()->gameObject().position(); }

  std::unique_ptr<eng::Engine> engine;
  GameScene* game = nullptr;
  eng::GameObject* levelRoot = nullptr;
  float groundEnd = 60;
  /// Frame time of the run; a test of a faster screen sets it before SetUp.
  float frameSeconds = kFrame;
  /// Adds fixture objects while the level is built (before the hero spawns).
  std::function<void(Level&)> extraLevel;
};

}  // namespace game_test
