// The game camera's follow rule, cut, bounds, lock and zooms, driven tick by
// tick on a 16:9 screen (orthographic size 5: a view 17.78 x 10 units).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/camera/game_camera.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

// Calls GameCamera's Tick directly with a fixed time step, a hero x and level bounds, so each
// expected position can be worked out by hand. Measure runs once in the fixture to record the
// normal size and height that the zooms start from and return to. After that the tests set a lock
// or a zoom and tick until its flag drops or a fixed count runs out. The engine itself is never
// stepped.
constexpr float kFrame = 1.f / 60;
constexpr float kHalfWidth = 5.f * 16 / 9;

class GameCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = engine.activeScene().CreateObject("Main Camera");
    obj->SetPosition({10, 1, -10});
    cam = obj->AddBehaviour<eng::Camera>();
    gc = obj->AddBehaviour<GameCamera>();
    gc->Measure();
  }
  float X() const { return obj->position().x; }
  float Y() const { return obj->position().y; }
  void Ticks(int n, float playerX, float xMin = 0, float xMax = 300) {
    for (int i = 0; i < n; ++i) gc->Tick(kFrame, playerX, xMin, xMax);
  }

  eng::Engine engine{eng::test::ScreenConfig(1920, 1080)};
  eng::GameObject* obj = nullptr;
  eng::Camera* cam = nullptr;
  GameCamera* gc = nullptr;
};

TEST_F(GameCameraTest, StartMeasuresTheViewAndRecordsTheNormalValues) {
  EXPECT_FLOAT_EQ(gc->cameraSizeHeight, 10);
  EXPECT_FLOAT_EQ(gc->cameraSizeWidth, 2 * kHalfWidth);
  EXPECT_FLOAT_EQ(gc->orthographicSizeNormal, 5);
  EXPECT_FLOAT_EQ(gc->cameraPosYNormal, 1);
}

TEST_F(GameCameraTest, SlidesTowardsTheHeroWithinFifteenUnitsAndCutsBeyond) {
  struct Case {
    float playerX, expectedX;
  };
  // 12 per second over one frame closes a fifth of the gap.
  for (Case c : {Case{20, 12}, Case{25, 13}, Case{25.01f, 25.01f}, Case{-6, -6}, Case{-4, 7.2f}}) {
    obj->SetPosition({10, 1, -10});
    gc->Tick(kFrame, c.playerX, -100, 300);
    EXPECT_NEAR(X(), c.expectedX, 1e-4) << "hero at " << c.playerX;
    EXPECT_FLOAT_EQ(Y(), 1) << "no zoom: y stays";
  }
}

TEST_F(GameCameraTest, AfterAReviveFarBehindTheCameraCutsToTheHero) {
  obj->SetPosition({80, 1, -10});
  gc->Tick(kFrame, 40, 0, 300);
  EXPECT_FLOAT_EQ(X(), 40);
}

TEST_F(GameCameraTest, NeverShowsBeyondTheBounds) {
  Ticks(200, 1, 0, 300);
  EXPECT_FLOAT_EQ(X() - kHalfWidth, 0) << "left edge at cameraXMin";
  Ticks(400, 299, 0, 300);
  EXPECT_NEAR(X() + kHalfWidth, 300, 1e-3) << "right edge at cameraXMax";
}

TEST_F(GameCameraTest, ALevelNarrowerThanTheViewKeepsTheRightBound) {
  // A view 17.78 wide cannot fit both bounds of a level 10 wide. The right one wins, so the centre
  // sits at 10 - 8.89 = 1.11 and the left edge shows space below 0.
  Ticks(5, 3, 0, 10);
  EXPECT_FLOAT_EQ(X(), 10 - kHalfWidth);
}

TEST_F(GameCameraTest, LockedCameraKeepsItsXUntilReleased) {
  // The position passed in does not move the camera's x: it holds at 10, although a hero at 40
  // would otherwise cause a cut.
  gc->FixCamera({123, 4, 0});
  Ticks(30, 40);
  EXPECT_FLOAT_EQ(X(), 10);
  gc->ReleaseCamera();
  Ticks(1, 20);
  EXPECT_GT(X(), 10);
}

TEST_F(GameCameraTest, AZoomInFramesTheHeroEvenWhenLockedAndTheLockHoldsAfter) {
  gc->FixCamera();
  gc->ZoomIn();
  for (int i = 0; i < 1000 && gc->zoomIn; ++i) {
    gc->Tick(kFrame, 16, 0, 300);
    EXPECT_LT(Y(), 1.f);
  }
  EXPECT_NEAR(X(), 16, 0.1) << "slid to the hero at the zoom's own rate";
  EXPECT_LT(cam->orthographicSize, 5);
  Ticks(60, 30);
  EXPECT_NEAR(X(), 16, 0.1) << "locked: the hero walking on does not move it";
}

TEST_F(GameCameraTest, TheBoundsHoldForTheViewAsWideAsItIsNow) {
  // At a level's right end the normal view's centre stays 7.9 units short
  // of the hero, farther than the close-up (3 of 5 high) reaches; it goes on
  // towards him.
  obj->SetPosition({100 - kHalfWidth, 1, -10});
  gc->FixCamera();
  gc->ZoomIn();
  Ticks(600, 99, 0, 100);
  // The close-up's half width is 8.89 * 3 / 5 = 5.33, so the centre may advance from 91.11 to
  // 94.67. Clamping with the width measured at the start would keep it at 91.11.
  const float zoomedHalf = kHalfWidth * 3 / 5;
  EXPECT_NEAR(X(), 100 - zoomedHalf, 0.05) << "as far as the close-up's own half width allows";
  gc->ZoomOut();
  for (int i = 0; i < 1000 && gc->zoomOut; ++i) {
    gc->Tick(kFrame, 99, 0, 100);
    EXPECT_LE(X() + cam->orthographicSize * 16 / 9, 100 + 1e-3) << "widening again it keeps inside the level";
  }
}

TEST_F(GameCameraTest, ZoomInEndsSnappedOnItsGoalAndZoomOutReturns) {
  gc->FixCamera();
  gc->ZoomIn();
  int frames = 0;
  while (gc->zoomIn && frames < 1000) {
    gc->Tick(kFrame, 10, 0, 300);
    ++frames;
  }
  EXPECT_FALSE(gc->zoomIn);
  EXPECT_FLOAT_EQ(Y(), -2);
  EXPECT_NEAR(cam->orthographicSize, 3, 0.01);
  // Each tick closes a share of the remaining gap, 3 / 60 or 5%, so about 0.14 of the 3 units is
  // still left after 60 ticks. The exact -2 above therefore needs the final snap.
  EXPECT_GT(frames, 60) << "3 per second takes more than a second to close 3 units";
  gc->ZoomOut();
  Ticks(1000, 10);
  EXPECT_FALSE(gc->zoomOut);
  EXPECT_FLOAT_EQ(Y(), 1);
  EXPECT_NEAR(cam->orthographicSize, 5, 0.01);
}

TEST_F(GameCameraTest, AZoomCancelsTheOtherOne) {
  gc->ZoomOut();
  gc->ZoomIn();
  EXPECT_TRUE(gc->zoomIn);
  EXPECT_FALSE(gc->zoomOut);
  Ticks(10, 10);
  float y = Y();
  gc->ZoomOut();
  EXPECT_FALSE(gc->zoomIn);
  Ticks(1, 10);
  EXPECT_GT(Y(), y) << "heading back up to the normal y";
}

// cameraSizeWidth stays at the normal 17.78 while orthographicSize shrinks, so anything needing
// the current width during a zoom must derive it from orthographicSize.
TEST_F(GameCameraTest, WidthIsMeasuredOnceNotDuringZooms) {
  gc->ZoomIn();
  Ticks(100, 10);
  EXPECT_FLOAT_EQ(gc->cameraSizeWidth, 2 * kHalfWidth);
}

}  // namespace
