// A level attempt held still, for tests of what the session's objects do
// with the real session and hero: a session controller held in PLAY (its own
// start-up switched off) over the shipped data, a hero with its controller
// and collider that stands where the test puts it, and a main camera.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "progress/game_manager.h"
#include "tests/engine/core/test_engine.h"

namespace game_test {

class HeldSessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* cam = scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<eng::Camera>();

    eng::GameObject* sessionObj = scene().CreateObject("GameScene");
    game = sessionObj->AddBehaviour<GameScene>();
    game->SetEnabled(false);  // no restart: the test sets the state
    game->state = GameState::PLAY;

    eng::GameObject* heroObj = scene().CreateObject("Player");
    heroObj->SetTag("Player");
    heroObj->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    heroObj->AddBehaviour<eng::CharacterController>();
    hero = heroObj->AddBehaviour<Player>();
    hero->SetEnabled(false);  // it stands still; the tests place it
    game->player = hero;
    heroBox = heroObj->GetBehaviour<eng::BoxCollider>();
  }
  void TearDown() override { GameManager::game = nullptr; }

  eng::Scene& scene() { return engine.activeScene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  /// An object tagged "Enemy" with a trigger box.
  eng::Collider& Enemy(const std::string& name, eng::Vec3 at = {}) {
    eng::GameObject* o = scene().CreateObject(name);
    o->SetTag("Enemy");
    o->SetPosition(at);
    auto* box = o->AddBehaviour<eng::BoxCollider>();
    box->SetTrigger(true);
    return *box;
  }

  eng::Engine engine{eng::test::HeadlessConfig(TEST_DATA_DIR)};  // the shipped templates
  GameScene* game = nullptr;
  Player* hero = nullptr;
  eng::BoxCollider* heroBox = nullptr;
};

}  // namespace game_test
