// The small view pieces around the camera: parallax layers and their endless
// tiling, the follower, the iris transition and the fixed-size menu camera.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/follow.h"
#include "game/camera/parallax_bg.h"
#include "game/camera/sgk_camera.h"
#include "game/camera/view_circle_zoom.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

// Checks small view behaviours against a 16:9 camera at the origin. Parallax layers are mostly
// driven by calling Follow with a camera position, which gives exact numbers without a frame. The
// follower, the iris and the menu camera get their settings first and then one engine step, after
// which their positions or sizes are read. The camera carries the MainCamera tag, and one test
// relies on a layer finding it without an assigned target.
class ViewPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camObj = scene().CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->SetPosition({0, 0, -10});
    cam = camObj->AddBehaviour<eng::Camera>();
  }
  eng::Scene& scene() { return engine.activeScene(); }

  /// A layer 4 units wide at (x, 2).
  ParallaxBg* Layer(float x, float effect) {
    eng::GameObject* o = scene().CreateObject("Layer");
    o->SetPosition({x, 2, 5});
    auto* sprite = o->AddBehaviour<eng::SpriteRenderer>();
    sprite->size = {4, 3};
    // The behaviour is built by hand so that its effect and camera are set before Attach, which
    // records the start position and sprite width. The object's position and the sprite's size
    // must be set before that too. Attach takes ownership; the returned pointer only observes.
    auto* bg = new ParallaxBg();
    bg->parallaxEffect = effect;
    bg->cam.target.Reset(camObj);
    o->Attach(std::unique_ptr<eng::Behaviour>(bg));
    return bg;
  }

  eng::Engine engine{eng::test::ScreenConfig(1920, 1080)};
  eng::GameObject* camObj = nullptr;
  eng::Camera* cam = nullptr;
};

TEST_F(ViewPiecesTest, ParallaxLayerRecordsItsStartAndWidth) {
  ParallaxBg* bg = Layer(1, 0.5f);
  EXPECT_FLOAT_EQ(bg->startPosX, 1);
  EXPECT_FLOAT_EQ(bg->startPosY, 2);
  EXPECT_FLOAT_EQ(bg->lenght, 4);
  EXPECT_FLOAT_EQ(bg->distanceYToCamera, 2);
}

TEST_F(ViewPiecesTest, HalfEffectMovesAtHalfTheCameraSpeedAndRetilesEveryWidth) {
  ParallaxBg* bg = Layer(0, 0.5f);
  // With effect 0.5 the layer moves 2 * 0.5 = 1 from its start, and its y is the camera's 1 plus
  // the recorded distance of 2.
  bg->Follow(2, 1);
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 1);
  EXPECT_FLOAT_EQ(bg->gameObject().position().y, 3) << "kept startPosY above the camera";
  EXPECT_FLOAT_EQ(bg->gameObject().position().z, 5);
  // The camera passes one sprite width of the layer's own travel (t = x / 2 > 4).
  bg->Follow(8, 0);
  EXPECT_FLOAT_EQ(bg->startPosX, 0) << "t = 4 is not past the width";
  bg->Follow(8.2f, 0);
  EXPECT_FLOAT_EQ(bg->startPosX, 4);
  bg->Follow(8.4f, 0);
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 4 + 4.2f);
  // Tiling is measured from the current start: t = -0.5 lies below 4 - 4 = 0, so the start steps
  // back one width to 0.
  bg->Follow(-1, 0);
  EXPECT_FLOAT_EQ(bg->startPosX, 0) << "re-tiles backwards too";
}

TEST_F(ViewPiecesTest, EffectZeroStaysWithTheWorldAndOneWithTheCamera) {
  ParallaxBg* world = Layer(3, 0);
  ParallaxBg* sky = Layer(3, 1);
  world->Follow(2, 0);
  sky->Follow(2, 0);
  EXPECT_FLOAT_EQ(world->gameObject().position().x, 3);
  EXPECT_FLOAT_EQ(sky->gameObject().position().x, 5);
}

TEST_F(ViewPiecesTest, MarkersStopTheLayerOutsideTheirRange) {
  ParallaxBg* bg = Layer(0, 0.5f);
  eng::GameObject* lo = scene().CreateObject("Min");
  eng::GameObject* hi = scene().CreateObject("Max");
  lo->SetPosition({-1, 0, 0});
  hi->SetPosition({3, 0, 0});
  bg->minX.target.Reset(lo);
  bg->maxX.target.Reset(hi);
  bg->Follow(4, 0);
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 2);
  // The camera at 6 would put the layer at 3, right on the upper marker, so the move is dropped
  // and the layer keeps its last x instead of being clamped to the marker.
  bg->Follow(6, 0);
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 2) << "x 3 is not inside the open range";
  bg->Reset();
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 0);
  EXPECT_FLOAT_EQ(bg->gameObject().position().y, 2);
}

TEST_F(ViewPiecesTest, ParallaxFollowsTheMainCameraEachFrame) {
  ParallaxBg* bg = Layer(0, 0.5f);
  // With no camera assigned, the layer falls back to the scene's main camera, and 6 * 0.5 gives 3.
  bg->cam.target.Reset();
  camObj->SetPosition({6, 0, -10});
  engine.Step();
  EXPECT_FLOAT_EQ(bg->gameObject().position().x, 3);
}

TEST_F(ViewPiecesTest, FollowerKeepsItsOffset) {
  eng::GameObject* hero = scene().CreateObject("Hero");
  hero->SetPosition({1, 1, 0});
  eng::GameObject* marker = scene().CreateObject("Marker");
  marker->SetPosition({1, 3, 2});
  auto* f = marker->AddBehaviour<Follow>();
  // SetTarget fixes the offset from where both objects stand now, (0, 2, 2), so it has to come
  // before the hero moves. Added to (5, -1, 0), that gives (5, 1, 2).
  f->SetTarget(hero);
  hero->SetPosition({5, -1, 0});
  engine.Step();
  EXPECT_EQ(marker->position(), (eng::Vec3{5, 1, 2}));
}

TEST_F(ViewPiecesTest, IrisPlaysAtTheChosenSpeedAndStaysOnItsTarget) {
  eng::GameObject* iris = scene().CreateObject("Iris");
  iris->SetPosition({0, 0, -5});
  iris->AddBehaviour<eng::SpriteRenderer>();
  auto* anim = iris->AddBehaviour<eng::SpriteAnimator>();
  anim->states = {{"ZoomIn", {"a.svg"}, 10, false}, {"ZoomOut", {"b.svg"}, 10, false}};
  auto* view = iris->AddBehaviour<ViewCircleZoom>();
  view->ZoomIn(true);
  EXPECT_EQ(anim->currentState(), "ZoomIn");
  EXPECT_FLOAT_EQ(anim->speed, 1);
  view->ZoomOut(false);
  EXPECT_EQ(anim->currentState(), "ZoomOut");
  EXPECT_FLOAT_EQ(anim->speed, 0.5f);
  eng::GameObject* hero = scene().CreateObject("Hero");
  hero->SetPosition({7, 2, 1});
  view->SetTarget(hero);
  engine.Step();
  // Unlike the follower, the iris keeps no offset: it takes the target's x and y and holds its own
  // z of -5, which preserves its depth.
  EXPECT_EQ(iris->position(), (eng::Vec3{7, 2, -5}));
}

TEST_F(ViewPiecesTest, MenuCameraTakesItsFixedHeightAndRecordsTheCorners) {
  camObj->AddBehaviour<SgkCamera>();
  engine.Step();
  const float aspect = 16.f / 9;
  EXPECT_FLOAT_EQ(cam->orthographicSize, 6.4f * 0.5f * aspect);
  EXPECT_FLOAT_EQ(SgkCamera::WIDTH, 6.4f * aspect);
  EXPECT_FLOAT_EQ(SgkCamera::bottomLeft.x, -cam->orthographicSize * aspect);
  EXPECT_FLOAT_EQ(SgkCamera::topRight.y, cam->orthographicSize);
  // WIDTH is static and outlives this engine, so it is set back to the 16:9 value for tests that
  // run later in the same process.
  SgkCamera::WIDTH = SgkCamera::HEIGHT * 16 / 9;
}

}  // namespace
