// The camera's wake-up trigger: enemies and bosses that come into view start
// when they may; nothing else is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/camera/camera_collider.h"
#include "level/hazards/enemy_calls.h"
#include "tests/engine/core/test_engine.h"

namespace {

// Stands a trigger box in for the camera's view and walks tagged objects into it, with EnemyCalls
// hooks that veto by name and record who was started. Engine steps deliver the overlaps to
// CameraCollider, so a test places its walkers first and then steps.
class CameraColliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnemyCalls::runAble = [](eng::GameObject& e) { return e.name() != "Sleepy"; };
    EnemyCalls::run = [this](eng::GameObject& e) { started.push_back(e.name()); };
    eng::GameObject* cam = engine.activeScene().CreateObject("Main Camera");
    cam->AddBehaviour<eng::BoxCollider>()->SetSize({20, 12});
    cam->GetBehaviour<eng::BoxCollider>()->SetTrigger(true);
    cam->AddBehaviour<CameraCollider>();
  }
  void TearDown() override {
    // The hooks are static and the run hook captures this fixture, so they must be cleared before
    // it is destroyed or they would outlive it.
    EnemyCalls::runAble = nullptr;
    EnemyCalls::run = nullptr;
  }

  void Walker(const std::string& name, const std::string& tag, float x) {
    eng::GameObject* o = engine.activeScene().CreateObject(name);
    o->SetTag(tag);
    o->SetPosition({x, 0, 0});
    o->AddBehaviour<eng::BoxCollider>();
    o->AddBehaviour<eng::CharacterController>();
  }

  eng::Engine engine{eng::test::HeadlessConfig()};
  std::vector<std::string> started;
};

TEST_F(CameraColliderTest, EnemiesAndBossesInViewStartWhenTheyMay) {
  Walker("Goomba", "Enemy", 5);
  Walker("Dragon", "Boss", -8);
  Walker("Sleepy", "Enemy", 2);
  Walker("Coin", "Coin", 1);
  Walker("Far", "Enemy", 40);
  engine.Step();
  // The second step shows that an enemy staying in view is not started again: a repeat would add
  // its name twice and break the comparison.
  engine.Step();
  std::sort(started.begin(), started.end());
  EXPECT_EQ(started, (std::vector<std::string>{"Dragon", "Goomba"}));
}

TEST_F(CameraColliderTest, WithoutTheEnemyCallsNothingStarts) {
  EnemyCalls::run = nullptr;
  Walker("Goomba", "Enemy", 5);
  engine.Step();
  EXPECT_TRUE(started.empty());
}

}  // namespace
