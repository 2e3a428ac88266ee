// A small level attempt for hazard and water tests: a stand-in session held
// in play and a stand-in hero (a trigger box tagged "Player", with a body)
// that record what the level's objects ask of them, a main camera over the
// shipped data, and a recorder of the enemies killed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/render/camera.h"
#include "level/hazards/enemy_calls.h"
#include "level/hazards/register_types.h"
#include "tests/engine/core/test_engine.h"
#include "tests/level/level_fakes.h"

namespace hazard_test {

using Phase = level_test::FakeSession::Phase;

class HazardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterHazardTypes(engine.types());
    eng::GameObject* cam = scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<eng::Camera>();

    eng::GameObject* heroObj = scene().CreateObject("Player");
    heroObj->SetTag("Player");
    heroBox = heroObj->AddBehaviour<eng::BoxCollider>();
    heroBox->SetTrigger(true);
    heroObj->AddBehaviour<eng::KinematicBody>();  // a moving body, so that its contacts are found
    hero = heroObj->AddBehaviour<level_test::FakeHero>();
    game.hero = hero;

    EnemyCalls::enemyDie = [this](eng::GameObject& e, int kind) { killed.emplace_back(e.name(), kind); };
  }
  void TearDown() override { EnemyCalls::enemyDie = nullptr; }

  eng::Scene& scene() { return engine.activeScene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  bool HeroHurt() const { return hero->hits > 0; }
  /// An object tagged "Enemy" with a trigger box.
  eng::Collider& Enemy(const std::string& name, eng::Vec3 at = {}) {
    eng::GameObject* o = scene().CreateObject(name);
    o->SetTag("Enemy");
    o->SetPosition(at);
    auto* box = o->AddBehaviour<eng::BoxCollider>();
    box->SetTrigger(true);
    return *box;
  }

  level_test::FakeSession game;  // installed before the engine exists, removed after it is gone
  eng::Engine engine{eng::test::HeadlessConfig(TEST_DATA_DIR)};  // the shipped hazard templates
  level_test::FakeHero* hero = nullptr;
  eng::BoxCollider* heroBox = nullptr;
  std::vector<std::pair<std::string, int>> killed;
};

}  // namespace hazard_test
