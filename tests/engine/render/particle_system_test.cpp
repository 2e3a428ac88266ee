// Particles: bursts and rate emission over a cycle, lifetime, stop and the
// end of a non-looping cycle, the particle cap, gravity, world versus local
// space, repeatability from the engine's seed, and drawing.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : engine(test::RenderConfig(false)) {}
  // A system made in code plays at once (playOnAwake); tests start it themselves.
  ParticleSystem* Make() {
    auto* ps = engine.activeScene().CreateObject("Fx")->AddBehaviour<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true);
    return ps;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, RateAndBurstsFillEachCycle) {
  ParticleSystem* ps = Make();
  ps->emissionRate = 30;
  ps->lifetime = 100;
  ps->maxParticles = 1000;
  ps->duration = 1;
  ps->bursts = {{0, 5}, {0.5f, 7}};
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 5u);  // the burst at 0 fires on Play
  Frames(60);                           // one second: rate 30 plus the 0.5 s burst
  EXPECT_NEAR(static_cast<double>(ps->particleCount()), 5 + 7 + 30, 1);
  Frames(60);  // a second cycle fires both bursts again
  EXPECT_NEAR(static_cast<double>(ps->particleCount()), 2 * (5 + 7 + 30), 2);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndStopEndsEmission) {
  ParticleSystem* ps = Make();
  ps->emissionRate = 0;
  ps->lifetime = 0.5f;
  ps->Emit(10);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10u);
  Frames(29);
  EXPECT_EQ(ps->particleCount(), 10u);
  Frames(2);
  EXPECT_EQ(ps->particleCount(), 0u);

  ps->emissionRate = 60;
  ps->Play();
  Frames(10);
  EXPECT_GT(ps->particleCount(), 0u);
  ps->Stop();
  size_t alive = ps->particleCount();
  Frames(1);
  EXPECT_LE(ps->particleCount(), alive);  // none added
  EXPECT_TRUE(ps->isAlive());
  Frames(40);
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, NonLoopingCycleEndsAndTheCapHolds) {
  ParticleSystem* ps = Make();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 1000;
  ps->lifetime = 10;
  ps->maxParticles = 50;
  ps->Play();
  Frames(20);
  EXPECT_EQ(ps->particleCount(), 50u);
  Frames(20);
  EXPECT_FALSE(ps->isPlaying());
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 50u);
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticlesInWorldOrLocalSpace) {
  ParticleSystem* ps = Make();
  ps->lifetime = 10;
  ps->spread = 0;
  ps->angle = 0;  // to the right
  ps->startSpeedMin = ps->startSpeedMax = 3;
  ps->gravity = {0, -10};
  ps->gameObject().SetPosition({5, 1, 0});
  ps->Emit(1);
  Frames(60);
  const auto& p = ps->particles().front();
  EXPECT_NEAR(p.vel.x, 3, 1e-3);
  EXPECT_NEAR(p.vel.y, -10, 0.01);
  EXPECT_NEAR(p.pos.x, 5 + 3, 0.01);
  EXPECT_NEAR(p.pos.y, 1 - 5, 0.2);  // ½ g t², stepped per frame
  // World space: moving the emitter leaves the particle behind.
  ps->gameObject().SetPosition({0, 0, 0});
  EXPECT_NEAR(ps->particles().front().pos.x, 8, 0.01);

  // Local space: particles are kept relative to the object; a rotated object
  // turns their direction with it when drawn, not when stored.
  ParticleSystem* local = Make();
  local->worldSpace = false;
  local->spread = 0;
  local->angle = 90;
  local->startSpeedMin = local->startSpeedMax = 1;
  local->gameObject().SetPosition({100, 0, 0});
  local->Emit(1);
  EXPECT_NEAR(local->particles().front().pos.x, 0, 1e-5);
  EXPECT_NEAR(local->particles().front().vel.y, 1, 1e-5);
}

TEST(ParticleSystem, TheSameSeedRepeatsTheSameParticles) {
  auto run = [](uint64_t seed) {
    EngineConfig c = test::RenderConfig(false);
    c.seed = seed;
    Engine engine(c);
    auto* ps = engine.activeScene().CreateObject("Fx")->AddBehaviour<ParticleSystem>();
    ps->lifetime = 5;
    ps->spread = 120;
    ps->radius = 0.5f;
    ps->emissionRate = 20;
    for (int i = 0; i < 30; ++i) engine.Step();
    std::vector<Vec2> out;
    for (const auto& p : ps->particles()) out.push_back(p.pos);
    return out;
  };
  std::vector<Vec2> a = run(7), b = run(7), c = run(8);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(ParticleSystem, DrawsItsParticlesOffscreen) {
  Engine engine(test::RenderConfig(true));
  GameObject* cam = engine.activeScene().CreateObject("Camera");
  cam->AddBehaviour<Camera>()->backgroundColor = Color{0, 0, 0, 1};
  auto* ps = engine.activeScene().CreateObject("Fx")->AddBehaviour<ParticleSystem>();
  ps->Stop(true);
  ps->startSpeedMin = ps->startSpeedMax = 0;
  ps->startSize = ps->endSize = 1;
  ps->startColor = ps->endColor = Color{0, 1, 0, 1};
  ps->Emit(1);
  auto* textured = engine.activeScene().CreateObject("Fx2")->AddBehaviour<ParticleSystem>();
  textured->gameObject().SetPosition({3, 0, 0});
  textured->Stop(true);
  textured->sprite = "art/red.svg";
  textured->startSpeedMin = textured->startSpeedMax = 0;
  textured->startSize = textured->endSize = 1;
  textured->Emit(1);
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine, "particles");
  EXPECT_TRUE(f.At(160, 90).Near({0, 255, 0, 255})) << f.At(160, 90);
  EXPECT_TRUE(f.At(160 + 54, 90).Near({255, 0, 0, 255})) << f.At(214, 90);
  EXPECT_EQ(f.At(160 + 27, 90), (test::Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace eng
