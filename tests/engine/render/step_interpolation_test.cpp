// Motion made in physics steps, as the frames show it: a steady mover is drawn
// advancing evenly at 60, 120 and 144 frames a second (read back from the
// rendered frames), its true position is untouched, and teleports and
// re-parenting are drawn at once instead of slid across a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/step_interpolation.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

/// Moves its object along x in physics steps only.
struct StepMover : Behaviour {
  float speed = 6;  // units/s
  void FixedUpdate() override { gameObject().Translate({speed * engine().clock().fixedDeltaTime(), 0, 0}); }
};

EngineConfig AtRate(int hz, bool render) {
  EngineConfig c = test::RenderConfig(render, 640, 360);
  c.headlessFrameSeconds = 1.f / static_cast<float>(hz);
  return c;
}

struct Stage {
  explicit Stage(int hz, bool render = false) : engine(AtRate(hz, render)) {
    GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddBehaviour<Camera>();
    camera->orthographicSize = 2.5f;  // 72 pixels per unit
    camera->backgroundColor = Color::FromHex(0x000000ff);
    mover = engine.activeScene().CreateObject("Mover");
    mover->SetPosition({-4, 0, 0});
    auto* sprite = mover->AddBehaviour<SpriteRenderer>();
    sprite->sprite = "art/red.svg";
    sprite->size = {1, 1};
    mover->AddBehaviour<StepMover>();
    mover->AddBehaviour<StepInterpolation>();
  }
  Engine engine;
  Camera* camera = nullptr;
  GameObject* mover = nullptr;
};

/// The first red column on the middle row of the last frame.
int RedLeftEdge(Engine& engine) {
  const test::FramePixels f = test::ReadFrame(engine, "step-interpolation");
  for (int x = 0; x < f.width; ++x)
    if (f.At(x, f.height / 2).r > 128) return x;
  return -1;
}

TEST(StepInterpolation, StepMotionIsDrawnAdvancingEvenlyAtEveryFrameRate) {
  for (int hz : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(hz) + " Hz");
    Stage stage(hz, true);
    for (int i = 0; i < 10; ++i) stage.engine.Step();  // past the first steps: under way
    std::vector<int> edges;
    for (int frame = 0; frame < 24; ++frame) {
      stage.engine.Step();
      edges.push_back(RedLeftEdge(stage.engine));
    }
    ASSERT_GE(edges.front(), 0);
    const float perFrame = 6.f * 72.f / static_cast<float>(hz);  // pixels
    for (size_t i = 1; i < edges.size(); ++i)
      EXPECT_NEAR(edges[i] - edges[i - 1], perFrame, 1.5f) << "frame " << i;
  }
}

TEST(StepInterpolation, TheTruePositionIsOnlyWhereTheStepsPutIt) {
  Stage stage(144);
  for (int i = 0; i < 100; ++i) stage.engine.Step();
  const double steps = static_cast<double>(stage.engine.clock().fixedStepCount());
  EXPECT_NEAR(stage.mover->position().x, -4 + 6 * 0.02 * steps, 1e-3);
  EXPECT_LT(stage.mover->drawPosition().x, stage.mover->position().x) << "drawn up to one step behind";
  EXPECT_GT(stage.mover->drawPosition().x, stage.mover->position().x - 6 * 0.02f - 1e-4f);
}

TEST(StepInterpolation, TeleportsAndReparentingAreDrawnAtOnce) {
  struct Teleporter : Behaviour {
    int stepsLeft = -1;
    GameObject* newParent = nullptr;
    void FixedUpdate() override {
      if (stepsLeft <= 0 || --stepsLeft > 0) return;
      if (newParent) {
        gameObject().SetParent(newParent, true);
        gameObject().Translate({0, 3, 0});
      } else {
        gameObject().Translate({20, 0, 0});
        gameObject().GetBehaviour<StepInterpolation>()->Snap();
      }
    }
  };
  for (bool reparent : {false, true}) {
    SCOPED_TRACE(reparent ? "re-parented" : "snapped");
    Stage stage(60);
    GameObject* ladder = stage.engine.activeScene().CreateObject("Ladder");
    ladder->SetPosition({1, -1, 0});
    auto* t = stage.mover->AddBehaviour<Teleporter>();
    t->newParent = reparent ? ladder : nullptr;
    t->stepsLeft = 5;
    for (int i = 0; i < 6; ++i) stage.engine.Step();
    ASSERT_EQ(t->stepsLeft, 0);
    // Drawn where it landed: not part of the way back towards where it was.
    EXPECT_NEAR(stage.mover->drawPosition().x, stage.mover->position().x, 1e-4f);
    EXPECT_NEAR(stage.mover->drawPosition().y, stage.mover->position().y, 1e-4f);
    // And smooth again from the next steps on.
    stage.engine.Step();
    stage.engine.Step();
    EXPECT_LT(stage.mover->drawPosition().x, stage.mover->position().x);
  }
}

}  // namespace
}  // namespace eng
