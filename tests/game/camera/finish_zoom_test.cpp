// The close-up at the flag, as a player sees it: the autopilot finishes a
// shipped level and, from the moment the camera starts zooming in until it
// zooms back out, the hero stays inside the camera's view, on wide and on
// narrow screens. (Level 3 ends at its right bound, where the camera stands
// far from the hero when the finish locks it.)
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/camera/game_camera.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

struct FinishCase {
  int level, width, height;
};

class FinishZoom : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishZoom, TheHeroStaysInViewThroughoutTheZoom) {
  const FinishCase c = GetParam();
  autopilot_test::LevelRun run;
  run.screenWidth = c.width;
  run.screenHeight = c.height;
  run.Open(TEST_DATA_DIR, c.level, true);
  ASSERT_EQ(run.Play(60 * 240), app::RunResult::WIN);
  GameScene* game = GameManager::game;
  ASSERT_NE(game->gameCamera, nullptr);
  const GameCamera& camera = *game->gameCamera;

  int zoomFrames = 0;
  bool zoomedIn = false;
  for (int frame = 0; frame < 60 * 10 && !camera.zoomOut; ++frame) {
    run.engine->Step();
    zoomedIn = zoomedIn || camera.zoomIn;
    if (!zoomedIn) continue;
    ++zoomFrames;
    const eng::Rect view = camera.cam()->viewRect();
    const eng::Aabb hero = game->player->box()->bounds();
    ASSERT_TRUE(hero.min.x >= view.x && hero.max.x <= view.x + view.w && hero.min.y >= view.y &&
                hero.max.y <= view.y + view.h)
        << "level " << c.level << " at " << c.width << "x" << c.height << ", zoom frame " << zoomFrames
        << ": hero x " << hero.min.x << ".." << hero.max.x << ", y " << hero.min.y << ".." << hero.max.y
        << "; view x " << view.x << ".." << view.x + view.w << ", y " << view.y << ".." << view.y + view.h;
  }
  EXPECT_TRUE(camera.zoomOut) << "the win sequence went on to the zoom-out";
  EXPECT_GT(zoomFrames, 60 * 3) << "the close-up lasted its three seconds";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FinishZoom,
                         ::testing::Values(FinishCase{3, 1280, 720}, FinishCase{3, 1024, 768},
                                           FinishCase{1, 1024, 768}, FinishCase{2, 1024, 768},
                                           FinishCase{4, 1024, 768}, FinishCase{5, 1024, 768}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "_" +
                                  std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
