// The orthographic camera: conversions both ways on 4:3, 16:9 and 21:9
// screens, the visible rectangle, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
};

class CameraScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraScreens, ConvertsBothWaysWithFixedHeightAndWidthFromAspect) {
  const ScreenCase sc = GetParam();
  Engine engine(test::RenderConfig(false, sc.width, sc.height));
  GameObject* o = engine.activeScene().CreateObject("Cam");
  o->SetPosition({10, -3, -10});
  auto* cam = o->AddBehaviour<Camera>();
  cam->orthographicSize = 4;
  float w = static_cast<float>(sc.width), h = static_cast<float>(sc.height);

  // The camera's own position is the screen centre; z does not matter.
  Vec2 centre = cam->WorldToScreen({10, -3, 7});
  EXPECT_NEAR(centre.x, w / 2, 1e-3);
  EXPECT_NEAR(centre.y, h / 2, 1e-3);

  // Height shows 2 x orthographic size; width follows the aspect.
  Rect view = cam->viewRect();
  EXPECT_NEAR(view.h, 8, 1e-4);
  EXPECT_NEAR(view.w, 8 * w / h, 1e-3);
  EXPECT_NEAR(view.x + view.w / 2, 10, 1e-4);

  // The upper-left world corner is pixel (0, 0); y grows downwards.
  Vec2 topLeft = cam->WorldToScreen({view.x, view.y + view.h, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-2);
  EXPECT_NEAR(topLeft.y, 0, 1e-2);
  Vec2 bottomRight = cam->WorldToScreen({view.x + view.w, view.y, 0});
  EXPECT_NEAR(bottomRight.x, w, 1e-2);
  EXPECT_NEAR(bottomRight.y, h, 1e-2);
  EXPECT_NEAR(cam->pixelsPerUnit(), h / 8, 1e-4);

  for (Vec3 p : {Vec3{10.5f, -2.25f, 0}, Vec3{3, 1, 0}, Vec3{-7.5f, -6, 0}}) {
    Vec3 back = cam->ScreenToWorld(cam->WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_EQ(back.z, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraScreens,
                         ::testing::Values(ScreenCase{"FourThree", 800, 600}, ScreenCase{"SixteenNine", 1280, 720},
                                           ScreenCase{"TwentyOneNine", 2520, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, FollowsItsObjectAndTheScreenSize) {
  Engine engine(test::RenderConfig(false, 400, 200));
  GameObject* parent = engine.activeScene().CreateObject("Rig");
  GameObject* o = engine.activeScene().CreateObject("Cam", parent);
  auto* cam = o->AddBehaviour<Camera>();
  cam->orthographicSize = 5;
  parent->SetPosition({2, 0, 0});
  o->SetLocalPosition({1, 1, 0});
  // World (3, 1) is the camera's world position: the centre.
  Vec2 c = cam->WorldToScreen({3, 1, 0});
  EXPECT_NEAR(c.x, 200, 1e-3);
  EXPECT_NEAR(c.y, 100, 1e-3);
  // One unit right and up: 20 px right and 20 px up on a 200 px high screen.
  Vec2 p = cam->WorldToScreen({4, 2, 0});
  EXPECT_NEAR(p.x, 220, 1e-3);
  EXPECT_NEAR(p.y, 80, 1e-3);
}

TEST(Camera, MainCameraPrefersTheTaggedEnabledOne) {
  Engine engine(test::RenderConfig(false));
  RenderSystem& render = engine.render();
  EXPECT_EQ(render.mainCamera(), nullptr);

  auto* first = engine.activeScene().CreateObject("A")->AddBehaviour<Camera>();
  EXPECT_EQ(render.mainCamera(), first);

  GameObject* tagged = engine.activeScene().CreateObject("B");
  tagged->SetTag("MainCamera");
  auto* main = tagged->AddBehaviour<Camera>();
  EXPECT_EQ(render.mainCamera(), main);

  main->SetEnabled(false);
  EXPECT_EQ(render.mainCamera(), first);
  main->SetEnabled(true);
  tagged->SetActive(false);
  EXPECT_EQ(render.mainCamera(), first);
  first->gameObject().SetActive(false);
  EXPECT_EQ(render.mainCamera(), nullptr);

  // A camera in the persistent scene counts too, and a destroyed one is gone.
  auto* kept = engine.persistentScene().CreateObject("Kept")->AddBehaviour<Camera>();
  EXPECT_EQ(render.mainCamera(), kept);
  engine.persistentScene().DestroyImmediate(&kept->gameObject());
  EXPECT_EQ(render.mainCamera(), nullptr);
}

}  // namespace
}  // namespace eng
