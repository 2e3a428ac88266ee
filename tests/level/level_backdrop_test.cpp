// The world backdrop on the offscreen renderer: the sky where no opaque layer
// covers it (and under a layer with clear parts), layers in front showing the
// far one through their clear parts, and copies meeting without a column of
// sky at any camera position.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "level/level_backdrop.h"
#include "tests/engine/render/frame_reader.h"

namespace {

using eng::test::Rgba;

const Rgba kSky{255, 0, 0, 255};    // the fixture sets' backgroundColor
const Rgba kFar{0, 0, 255, 255};    // far.svg, and far_clear_top.svg's lower half
const Rgba kNear{0, 255, 0, 255};   // near.svg's lower half

// 320 x 180 pixels, orthographic size 6: 15 pixels per unit, the view from
// y -5 to 7. Layers stand on y -7 and are 32 units wide: the far pictures
// are 12 units tall (top at y 5, row 30), near.svg 8 units (its opaque half
// from y -7 to -3, rows 150 and down).
class LevelBackdropFrame : public ::testing::Test {
 protected:
  LevelBackdropFrame() : engine(Config()) {
    app::RegisterGameTypes(engine.types());
    eng::GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddBehaviour<eng::Camera>();
    camera->orthographicSize = 6;
    camera->backgroundColor = eng::Color{0, 0, 0, 1};  // black shows where nothing is drawn
  }
  static eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.headless = true;
    c.audio = false;
    c.prefsPath = ":memory:";
    c.dataDir = TEST_FIXTURE_DIR "/../level/fixtures/backdrop";
    c.width = 320;
    c.height = 180;
    c.wallStartMs = 1'700'000'000'000;
    return c;
  }
  void AddBackdrop(const std::string& tileset) {
    eng::GameObject* o = engine.activeScene().CreateObject("Backdrop");
    o->SetActive(false);
    o->AddBehaviour<LevelBackdrop>()->tileset = tileset;
    o->SetActive(true);
  }
  eng::test::FramePixels FrameAt(float cameraX) {
    camera->gameObject().SetPosition({cameraX, 1, -10});
    engine.Step();
    return eng::test::ReadFrame(engine, "backdrop");
  }
  // Pixels of row `y` that are not `want`.
  static int Misses(const eng::test::FramePixels& f, int y, Rgba want) {
    int n = 0;
    for (int x = 0; x < f.width; ++x) n += !f.At(x, y).Near(want, 2);
    return n;
  }
  eng::Engine engine;
  eng::Camera* camera;
};

TEST_F(LevelBackdropFrame, OpaqueFarLayerHidesTheSkyOnlyWhereItStands) {
  AddBackdrop("opaque.json");
  for (float x : {0.f, 0.37f, 13.3f, 31.9f, 40.61f}) {
    SCOPED_TRACE(x);
    const eng::test::FramePixels f = FrameAt(x);
    EXPECT_EQ(Misses(f, 10, kSky), 0);    // above the far layer
    EXPECT_EQ(Misses(f, 60, kFar), 0);    // far layer alone
    EXPECT_EQ(Misses(f, 120, kFar), 0);   // through near.svg's clear half
    EXPECT_EQ(Misses(f, 170, kNear), 0);  // near.svg's opaque half
  }
}

TEST_F(LevelBackdropFrame, SkyShowsThroughAFarLayerWithClearParts) {
  AddBackdrop("clear_top.json");
  for (float x : {0.f, 17.45f}) {
    SCOPED_TRACE(x);
    const eng::test::FramePixels f = FrameAt(x);
    EXPECT_EQ(Misses(f, 10, kSky), 0);
    EXPECT_EQ(Misses(f, 60, kSky), 0);  // far_clear_top.svg's clear upper half
    EXPECT_EQ(Misses(f, 150, kFar), 0);
  }
}

}  // namespace
