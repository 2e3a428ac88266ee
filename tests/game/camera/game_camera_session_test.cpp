// The game camera in a level attempt: it follows the session's hero inside
// the level record's bounds, and stands still without a hero or a record.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/camera/game_camera.h"
#include "level/level.h"
#include "tests/game/held_session_fixture.h"

namespace {

// Runs GameCamera through whole session frames, so the hero and the bounds reach it from the game
// object instead of as arguments. SetUp creates the level record but leaves it out of the session;
// each test assigns it when the camera should begin to follow.
class GameCameraSessionTest : public game_test::HeldSessionFixture {
 protected:
  void SetUp() override {
    HeldSessionFixture::SetUp();
    eng::GameObject* cam = scene().Find("Main Camera");
    cam->SetPosition({10, 0, -10});
    gameCamera = cam->AddBehaviour<GameCamera>();
    eng::GameObject* levelObj = scene().CreateObject("Level");
    level = levelObj->AddBehaviour<Level>();
    level->cameraXMin = 0;
    level->cameraXMax = 60;
  }
  float CameraX() const { return gameCamera->gameObject().position().x; }

  GameCamera* gameCamera = nullptr;
  Level* level = nullptr;
};

TEST_F(GameCameraSessionTest, FollowsTheHeroInsideTheLevelBounds) {
  game->levelController = level;
  hero->gameObject().SetPosition({20, 0, 0});
  Frames(120);
  EXPECT_NEAR(CameraX(), 20, 0.01);
  hero->gameObject().SetPosition({45, 0, 0});
  Frames(1);
  EXPECT_NEAR(CameraX(), 45, 0.01) << "a cut: more than 15 units";
  // The hero is 14 units ahead, so the camera slides instead of cutting, until its right edge
  // meets 60 and it stops short of him.
  hero->gameObject().SetPosition({59, 0, 0});
  Frames(60);
  EXPECT_NEAR(CameraX() + gameCamera->cameraSizeWidth / 2, 60, 0.01) << "held at the right bound";
}

// Each half withholds one of the two inputs while the hero stands at 20, where a following camera
// would have left x 10.
TEST_F(GameCameraSessionTest, StandsStillWithoutALevelRecordOrAHero) {
  hero->gameObject().SetPosition({20, 0, 0});
  Frames(30);
  EXPECT_FLOAT_EQ(CameraX(), 10) << "no level record";
  game->levelController = level;
  game->player = nullptr;
  Frames(30);
  EXPECT_FLOAT_EQ(CameraX(), 10) << "no hero";
}

}  // namespace
