// The sandbox scene played headless with scripted keys: the hero stands on
// the ground, runs, passes a one-way ledge from below and lands on it, and
// lights the trigger zone. It exercises input, the controller, one-way
// platforms, trigger pairs and routines together on real scene data.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/sandbox/sandbox_hero.h"
#include "app/sandbox/sandbox_zone.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "tests/engine/core/test_engine.h"
#include "engine/physics/character_controller.h"

namespace app {
namespace {

class SandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig c = eng::test::HeadlessConfig(TEST_DATA_DIR);
    engine = std::make_unique<eng::Engine>(c);
    RegisterGameTypes(engine->types());
    engine->LoadScene("Sandbox");
    hero = engine->Find("Hero");
    ASSERT_NE(hero, nullptr);
    controller = hero->GetBehaviour<eng::CharacterController>();
  }
  void Frames(int n, std::initializer_list<eng::Key> held = {}) {
    for (int i = 0; i < n; ++i) {
      engine->input().ClearInjected();
      for (eng::Key k : held) engine->input().InjectKey(k, true);
      engine->Step();
    }
  }
  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* hero = nullptr;
  eng::CharacterController* controller = nullptr;
};

TEST_F(SandboxTest, HeroSettlesOnTheGroundAndRuns) {
  Frames(60);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(hero->position().y, 1.46f, 0.03f);  // collider bottom (0.46 below) on the ground top at y 1
  float x0 = hero->position().x;
  Frames(30, {eng::Key::Right});
  EXPECT_NEAR(hero->position().x - x0, 3.0f, 0.15f);  // 6 units/s for half a second
  EXPECT_GT(hero->localScale().x, 0);
  Frames(10, {eng::Key::Left});
  EXPECT_LT(hero->localScale().x, 0);  // faces left
}

TEST_F(SandboxTest, JumpsUpThroughTheLedgeAndLandsOnIt) {
  Frames(30);
  // Stand under the first ledge (centre x 5.5, top at 3.45) and jump.
  while (hero->position().x < 5.3f) Frames(1, {eng::Key::Right});
  Frames(1, {eng::Key::Up});
  float peak = 0;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    peak = std::max(peak, hero->position().y);
  }
  EXPECT_GT(peak, 3.4f);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(hero->position().y, 3.45f + 0.46f, 0.06f) << "the hero should rest on the ledge";
}

TEST_F(SandboxTest, TheZoneLightsWhileTheHeroIsInside) {
  auto* zone = engine->Find("Zone")->GetBehaviour<SandboxZone>();
  hero->SetPosition({20, 1.5f, 0});
  Frames(5);
  EXPECT_TRUE(zone->occupied());
  EXPECT_EQ(zone->enterCount(), 1);
  EXPECT_GT(zone->gameObject().localScale().x, 1.02f);  // popping
  Frames(30);
  EXPECT_FLOAT_EQ(zone->gameObject().localScale().x, 1.f);  // settled
  hero->SetPosition({30, 1.5f, 0});
  Frames(5);
  EXPECT_FALSE(zone->occupied());
}

}  // namespace
}  // namespace app
