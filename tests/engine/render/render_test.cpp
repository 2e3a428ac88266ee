// Frames drawn by the offscreen renderer and read back from PNG: sprites at
// their places, draw order, mirroring, the sprite cache's reuse, broken
// pictures, and the null renderer's refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

using test::Rgba;

// The tests below work in one pattern: put sprites in the scene, call engine.Step() to draw a
// frame, then read that frame back and compare pixels with these colours. kBackground must stay
// equal to the camera clear colour 0x203040ff (0x20 = 32, 0x30 = 48, 0x40 = 64), because pixels
// outside a sprite are compared with it exactly. Magenta is what a picture that can't be loaded is
// drawn as.
const Rgba kBackground{32, 48, 64, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kMagenta{255, 0, 255, 255};

// 320 x 180 pixels, orthographic size 5: 18 pixels per unit, origin at (160, 90).
class RenderFrame : public ::testing::Test {
 protected:
  // The flag picks the offscreen or the null renderer, so NullRender below can reuse the same
  // scene and helpers.
  explicit RenderFrame(bool render = true) : engine(test::RenderConfig(render)) {
    GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddBehaviour<Camera>();
    camera->backgroundColor = Color::FromHex(0x203040ff);
  }
  // The scene's object holds the returned behaviour, so the pointer must not be used after
  // ResetScene or DestroyImmediate has removed that object. Objects are named after their picture,
  // so names may repeat.
  SpriteRenderer* AddSprite(const std::string& picture, Vec3 pos, Vec2 size = {2, 2}) {
    GameObject* o = engine.activeScene().CreateObject(picture);
    o->SetPosition(pos);
    auto* s = o->AddBehaviour<SpriteRenderer>();
    s->sprite = picture;
    s->size = size;
    return s;
  }
  // The pixel at a world point.
  Rgba At(const test::FramePixels& f, Vec2 world) {
    // Uses the camera as it is now, so read a frame's pixels before moving or zooming it. Screen y
    // grows downwards and the cast drops fractions: world (-4, 2) becomes 160 - 72 = 88 and 90 -
    // 36 = 54.
    Vec2 p = camera->WorldToScreen(Vec3(world, 0));
    return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  Engine engine;
  Camera* camera;
};

TEST_F(RenderFrame, SpritesLandWhereTheCameraPutsThemInTheSavedPng) {
  AddSprite("art/red.svg", {-4, 2, 0});
  AddSprite("art/blue.svg", {4, -2, 0});
  AddSprite("art/halves.svg", {0, 0, 0}, {4, 2});
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine);
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 180);
  EXPECT_EQ(f.At(0, 0), kBackground);
  EXPECT_EQ(f.At(319, 179), kBackground);
  EXPECT_TRUE(At(f, {-4, 2}).Near(kRed)) << At(f, {-4, 2});
  EXPECT_TRUE(At(f, {4, -2}).Near(kBlue)) << At(f, {4, -2});
  // The sprite covers its size exactly: 1.2 units from the centre is outside.
  EXPECT_EQ(At(f, {-4, 3.2f}), kBackground);
  // The picture is red on the left and blue on the right. At 4 units wide, one unit either side of
  // the centre is the middle of each half.
  EXPECT_TRUE(At(f, {-1, 0}).Near(kRed));
  EXPECT_TRUE(At(f, {1, 0}).Near(kBlue));
  // Reading the frame back must not count as drawing another one.
  EXPECT_EQ(engine.render().framesDrawn(), 1u);
}

TEST_F(RenderFrame, DrawOrderIsLayerThenOrderThenFarZFirst) {
  struct Case {
    const char* what;
    int layerRed, orderRed;
    float zRed;
    int layerBlue, orderBlue;
    float zBlue;
    Rgba onTop;
  };
  const Case cases[] = {
      {"higher layer wins over order", 1, 0, 0, 0, 9, 0, kRed},
      {"higher order within a layer", 0, 2, 0, 0, 1, 0, kRed},
      {"nearer z when layer and order tie", 0, 0, 5, 0, 0, -1, kBlue},
      {"nearer z, other way round", 0, 0, -1, 0, 0, 5, kRed},
      {"later registration when all tie", 0, 0, 0, 0, 0, 0, kBlue},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty scene, which also drops the fixture's camera. The camera
    // pointer has to be set again before At() can use it.
    engine.ResetScene("Order");
    GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddBehaviour<Camera>();
    // Red is always added before blue, so when all keys tie the later one, blue, must end on top.
    SpriteRenderer* red = AddSprite("art/red.svg", {0, 0, c.zRed});
    SpriteRenderer* blue = AddSprite("art/blue.svg", {0, 0, c.zBlue});
    red->sortingLayer = c.layerRed;
    red->sortingOrder = c.orderRed;
    blue->sortingLayer = c.layerBlue;
    blue->sortingOrder = c.orderBlue;
    engine.Step();
    test::FramePixels f = test::ReadFrame(engine);
    EXPECT_TRUE(At(f, {0, 0}).Near(c.onTop)) << c.what << ": " << At(f, {0, 0});
  }
}

TEST_F(RenderFrame, FlipAndNegativeScaleMirrorThePicture) {
  struct Case {
    bool flipX;
    float scaleX;
    Rgba left;
  };
  // Either mirror alone swaps the halves, and both together cancel out, so the left side is red
  // again in the last case.
  for (const Case& c : {Case{false, 1, kRed}, Case{true, 1, kBlue}, Case{false, -1, kBlue}, Case{true, -1, kRed}}) {
    SpriteRenderer* s = AddSprite("art/halves.svg", {0, 0, 0}, {4, 2});
    s->flipX = c.flipX;
    s->gameObject().SetLocalScale({c.scaleX, 1, 1});
    engine.Step();
    test::FramePixels f = test::ReadFrame(engine);
    EXPECT_TRUE(At(f, {-1, 0}).Near(c.left)) << "flipX " << c.flipX << " scale " << c.scaleX;
    // Without this, the next case's sprite would share the spot with this one. s dangles from here
    // on.
    engine.activeScene().DestroyImmediate(&s->gameObject());
  }
}

TEST_F(RenderFrame, RotationAndPivotPlaceThePicture) {
  // Pivot at the lower-left: the picture extends right and up from the object.
  SpriteRenderer* s = AddSprite("art/halves.svg", {0, 0, 0}, {4, 2});
  // The picture now spans x 0 to 4 and y 0 to 2, so (1, 1) falls in its left half and (3, 1) in
  // its right.
  s->pivot = {0, 0};
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine);
  EXPECT_TRUE(At(f, {1, 1}).Near(kRed));
  EXPECT_TRUE(At(f, {3, 1}).Near(kBlue));
  EXPECT_EQ(At(f, {-1, -1}), kBackground);
  // A quarter turn counter-clockwise: the red half now points up.
  s->pivot = {0.5f, 0.5f};
  s->gameObject().SetLocalRotation(90);
  engine.Step();
  f = test::ReadFrame(engine);
  // The turn takes (-1.5, 0) to (0, -1.5), so the left, red half is found below the object and the
  // blue one above. The turned picture is only 2 units wide, which leaves (1.5, 0) outside.
  EXPECT_TRUE(At(f, {0, -1.5f}).Near(kRed)) << At(f, {0, -1.5f});
  EXPECT_TRUE(At(f, {0, 1.5f}).Near(kBlue)) << At(f, {0, 1.5f});
  EXPECT_EQ(At(f, {1.5f, 0}), kBackground);
}

TEST_F(RenderFrame, NeighbouringTilesLeaveNoSeamAtFractionalCameraPositions) {
  // The 21 tiles cover x from -10.5 to 10.5. The view reaches about 8.9 units to each side, so
  // even with the camera at 1.13 its right edge, near 10.02, is still on a tile.
  for (int i = -10; i <= 10; ++i) AddSprite("art/red.svg", {static_cast<float>(i), 0, 0}, {1, 1});
  for (float x : {0.f, 0.37f, 0.5f, 0.81f, 1.13f}) {
    camera->gameObject().SetPosition({x, 0.29f, -10});
    engine.Step();
    test::FramePixels f = test::ReadFrame(engine);
    int seams = 0;
    // Compares exactly, not with Near, so a tile edge even slightly blended with the background
    // counts as a seam.
    for (int px = 0; px < f.width; ++px) seams += !(f.At(px, 90) == kRed);
    EXPECT_EQ(seams, 0) << "camera x " << x;
  }
}

TEST_F(RenderFrame, SpriteCacheSharesOneTextureAmongSpritesOfAPicture) {
  for (int i = 0; i < 20; ++i) AddSprite("art/red.svg", {-8.f + static_cast<float>(i) * 0.8f, 0, 0}, {1, 1});
  SpriteCache& cache = engine.render().sprites();
  engine.Step();
  EXPECT_EQ(cache.textureCount(), 1u);
  uint64_t loads = cache.loadCount();
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(cache.loadCount(), loads);

  // A small zoom stays in the bucket; doubling the size rasterises once more,
  // and going back reuses the kept texture.
  camera->orthographicSize = 4.9f;
  engine.Step();
  EXPECT_EQ(cache.loadCount(), loads);
  // Half the orthographic size doubles the pixels per unit from 18 to 36.
  camera->orthographicSize = 2.5f;
  engine.Step();
  engine.Step();
  EXPECT_EQ(cache.loadCount(), loads + 1);
  EXPECT_EQ(cache.textureCount(), 2u);
  camera->orthographicSize = 5;
  engine.Step();
  EXPECT_EQ(cache.loadCount(), loads + 1);
}

TEST(SpriteCache, BucketsAreHalfOctavesAtOrAboveTheWantedScale) {
  // Buckets are powers of the square root of 2, rounded up: 1.2 goes to 2^0.5, 1.5 to 2 and 0.3 to
  // 2^-1.5. A scale already on a bucket, such as 1 or 0.5, keeps its value.
  const std::pair<float, float> cases[] = {{1.f, 1.f}, {1.2f, 1.41421f}, {1.5f, 2.f}, {0.5f, 0.5f}, {0.3f, 0.35355f}};
  for (auto [want, bucket] : cases) EXPECT_NEAR(SpriteCache::BucketScale(want), bucket, 1e-4) << want;
}

TEST_F(RenderFrame, MissingAndBrokenPicturesLogOnceAndDrawMagenta) {
  // Must be in place before the first Step, or the error lines would be missed.
  test::ErrorCapture log;
  AddSprite("art/nothere.svg", {-4, 0, 0});
  AddSprite("art/nothere.svg", {-1, 0, 0});
  AddSprite("art/broken.svg", {3, 0, 0});
  AddSprite("art/nothere.png", {6, 0, 0});
  // Two sprites share one missing file and three frames are drawn, so a count of one shows that
  // errors are logged per picture, not per sprite or frame.
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(log.CountContaining("art/nothere.svg"), 1u);
  EXPECT_EQ(log.CountContaining("art/broken.svg"), 1u);
  EXPECT_EQ(log.CountContaining("art/nothere.png"), 1u);
  test::FramePixels f = test::ReadFrame(engine);
  for (Vec2 p : {Vec2{-4, 0}, Vec2{-1, 0}, Vec2{3, 0}, Vec2{6, 0}}) EXPECT_EQ(At(f, p), kMagenta) << p.x;
  EXPECT_TRUE(engine.render().sprites().IsBroken("art/broken.svg"));
}

TEST_F(RenderFrame, TintAndHiddenSprites) {
  SpriteRenderer* tinted = AddSprite("art/red.svg", {-4, 0, 0});
  // At half alpha each channel is the mean of sprite and background: red (255 + 32) / 2 is about
  // 144, green 48 / 2 = 24, blue 64 / 2 = 32.
  tinted->SetColor({1, 1, 1, 0.5f});
  SpriteRenderer* hidden = AddSprite("art/red.svg", {0, 0, 0});
  hidden->visible = false;
  SpriteRenderer* disabled = AddSprite("art/red.svg", {4, 0, 0});
  disabled->SetEnabled(false);
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine);
  // Half red over the background.
  EXPECT_TRUE(At(f, {-4, 0}).Near({144, 24, 32, 255}, 3)) << At(f, {-4, 0});
  EXPECT_EQ(At(f, {0, 0}), kBackground);
  EXPECT_EQ(At(f, {4, 0}), kBackground);
}

TEST(RenderSize, SizeZeroTakesThePictureAspectWithHeightOne) {
  // No frame is stepped, so the size has to be known without drawing, and with the null renderer
  // too.
  for (bool render : {true, false}) {
    Engine engine(test::RenderConfig(render));
    auto* s = engine.activeScene().CreateObject("S")->AddBehaviour<SpriteRenderer>();
    s->sprite = "art/halves.svg";
    EXPECT_EQ(s->worldSize(), Vec2(2, 1));
    // The 2 x 1 size becomes 6 x 2. The negative scale mirrors but must not give a negative width:
    // around x = 10 the bounds run from 7 to 13.
    s->gameObject().SetLocalScale({-3, 2, 1});
    s->gameObject().SetPosition({10, 0, 0});
    Rect b = s->bounds();
    EXPECT_NEAR(b.x, 7, 1e-4);
    EXPECT_NEAR(b.w, 6, 1e-4);
    EXPECT_NEAR(b.y, -1, 1e-4);
    EXPECT_NEAR(b.h, 2, 1e-4);
  }
}

class NullRender : public RenderFrame {
 protected:
  NullRender() : RenderFrame(false) {}
};

TEST_F(NullRender, RunsFramesAndRefusesAScreenshotWithAReason) {
  AddSprite("art/red.svg", {0, 0, 0});
  AddSprite("art/nothere.svg", {1, 0, 0});
  for (int i = 0; i < 10; ++i) engine.Step();
  RenderSystem& r = engine.render();
  EXPECT_EQ(r.backend(), RenderSystem::Backend::Null);
  EXPECT_FALSE(r.hasWindow());
  EXPECT_EQ(r.window(), nullptr);
  EXPECT_EQ(r.width(), 320);
  EXPECT_EQ(r.height(), 180);
  // Frames are counted even though the null renderer draws nothing.
  EXPECT_EQ(r.framesDrawn(), 10u);
  EXPECT_EQ(r.sprites().loadCount(), 0u);  // nothing was loaded to draw
  std::filesystem::path file = test::TempPng("null-shot");
  std::string why;
  EXPECT_FALSE(r.SaveScreenshot(file.string(), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  // The reason is optional, so a null pointer must be accepted.
  EXPECT_FALSE(r.SaveScreenshot(file.string(), nullptr));
  // Text can still be measured for layout.
  Vec2 m = r.canvas().MeasureText("Score", 20);
  EXPECT_GT(m.x, 20);
  EXPECT_GT(m.y, 15);
}

TEST(RenderWindow, DummyVideoDriverGivesAWindowAndScreenshots) {
  // SDL reads this when video starts, so it has to be set before the engine is built. It stays set
  // for later tests in the same process.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  EngineConfig config = test::RenderConfig(true, 200, 100);
  // RenderConfig asks for headless, which has to be turned off to get a window.
  config.headless = false;
  // Declared outside the try so that the engine outlives it. A constructor that throws skips the
  // test instead of failing it.
  std::unique_ptr<Engine> engine;
  try {
    engine = std::make_unique<Engine>(config);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no video driver: " << e.what();
  }
  RenderSystem& r = engine->render();
  EXPECT_TRUE(r.hasWindow());
  EXPECT_NE(r.window(), nullptr);
  EXPECT_EQ(r.width(), 200);
  EXPECT_FLOAT_EQ(r.pixelDensity(), 1);
  GameObject* cam = engine->activeScene().CreateObject("Camera");
  cam->AddBehaviour<Camera>()->backgroundColor = Color::FromHex(0x203040ff);
  auto* s = engine->activeScene().CreateObject("S")->AddBehaviour<SpriteRenderer>();
  s->sprite = "art/blue.svg";
  engine->Step();
  test::FramePixels f = test::ReadFrame(*engine, "window-frame");
  ASSERT_EQ(f.width, 200);
  EXPECT_EQ(f.At(2, 2), kBackground);
  EXPECT_TRUE(f.At(100, 50).Near(kBlue));
}

}  // namespace
}  // namespace eng
