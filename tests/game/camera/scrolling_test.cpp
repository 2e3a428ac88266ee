// What the screen shows while the hero runs at top speed on a 60, 120 or
// 144 Hz screen: the hero and the scrolling view advance the same distance
// every frame, with no frame repeated and none jumping twice as far.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/game/game_session_env.h"

namespace game_test {
namespace {

class ScrollingTest : public GameSessionTest, public ::testing::WithParamInterface<int> {
 protected:
  ScrollingTest() {
    frameSeconds = 1.f / static_cast<float>(GetParam());
    groundEnd = 120;
  }
};

TEST_P(ScrollingTest, HeroAndViewAdvanceEvenlyFrameToFrame) {
  PlayUntilReady();
  eng::Camera* camera = engine->render().mainCamera();
  ASSERT_NE(camera, nullptr);
  // Under way: top speed, and the view following rather than held at the left bound.
  for (int i = 0; i < 10 * GetParam() && pos().x < 30; ++i) Frame({eng::Key::Right});
  ASSERT_GT(pos().x, 30);
  std::vector<float> hero, view;
  for (int frame = 0; frame < GetParam() / 2; ++frame) {
    Frame({eng::Key::Right});
    hero.push_back(player()->gameObject().drawPosition().x);
    view.push_back(camera->drawView().center.x);
  }
  const float perFrame = player()->maxVelocityX * frameSeconds;
  for (size_t i = 1; i < hero.size(); ++i) {
    EXPECT_NEAR(hero[i] - hero[i - 1], perFrame, perFrame * 0.02f) << "hero, frame " << i;
    EXPECT_NEAR(view[i] - view[i - 1], perFrame, perFrame * 0.02f) << "view, frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenRates, ScrollingTest, ::testing::Values(60, 120, 144));

}  // namespace
}  // namespace game_test
