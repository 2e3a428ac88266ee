// GameCamera: follow, bounds, lock and zoom (see the header).
#include "game/camera/game_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "foundation/handler_list.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(GameCamera)

namespace {
// Unity-style interpolation: the factor is clamped, so a long frame lands on the goal.
float Approach(float from, float to, float factor) { return eng::Lerp(from, to, eng::Clamp01(factor)); }
}  // namespace

void GameCamera::DescribeFields(eng::FieldList<GameCamera>& f) {
  f.add("camera", &GameCamera::camera)
      .add("speed", &GameCamera::speed)
      .add("speedZoomIn", &GameCamera::speedZoomIn)
      .add("speedZoomOut", &GameCamera::speedZoomOut)
      .add("orthographicZoom", &GameCamera::orthographicZoom)
      .add("cameraPosYZoom", &GameCamera::cameraPosYZoom)
      .add("fixCamera", &GameCamera::fixCamera)
      .add("zoomIn", &GameCamera::zoomIn)
      .add("zoomOut", &GameCamera::zoomOut);
}

eng::Camera* GameCamera::cam() const {
  eng::GameObject* o = camera ? camera.get() : &gameObject();
  return o->GetBehaviour<eng::Camera>();
}

void GameCamera::Measure() {
  eng::Camera* c = cam();
  if (!c) return;
  cameraSizeHeight = 2 * c->orthographicSize;
  cameraSizeWidth = cameraSizeHeight * c->aspect();
  orthographicSizeNormal = c->orthographicSize;
  cameraPosYNormal = c->gameObject().position().y;
}

void GameCamera::Start() { Measure(); }

void GameCamera::FixCamera(eng::Vec3) { fixCamera = true; }

void GameCamera::ZoomIn() {
  zoomIn = true;
  zoomOut = false;
}

void GameCamera::ZoomOut() {
  zoomOut = true;
  zoomIn = false;
}

void GameCamera::Tick(float dt, float playerX, float xMin, float xMax) {
  eng::Camera* c = cam();
  if (!c) return;
  eng::GameObject& obj = c->gameObject();
  eng::Vec3 p = obj.position();

  float x;
  if (zoomIn) {
    // The zoom frames the hero, lock or not: a camera locked where the level's
    // end held it can stand half a view away from him, outside the close-up.
    x = Approach(p.x, playerX, speedZoomIn * dt);
  } else if (fixCamera) {
    x = p.x;
  } else {
    x = std::fabs(p.x - playerX) > kCutDistance ? playerX : Approach(p.x, playerX, speed * dt);
  }

  float y = p.y;
  if (zoomIn) {
    y = Approach(y, cameraPosYZoom, speedZoomIn * dt);
    c->orthographicSize = Approach(c->orthographicSize, orthographicZoom, speedZoomIn * dt);
    if (std::fabs(y - cameraPosYZoom) < kZoomEndDistance) {
      zoomIn = false;
      y = cameraPosYZoom;
    }
  } else if (zoomOut) {
    y = Approach(y, cameraPosYNormal, speedZoomOut * dt);
    c->orthographicSize = Approach(c->orthographicSize, orthographicSizeNormal, speedZoomOut * dt);
    if (std::fabs(y - cameraPosYNormal) < kZoomEndDistance) {
      zoomOut = false;
      y = cameraPosYNormal;
    }
  }
  // The bounds hold for the view as wide as it is now: a close-up may go
  // nearer the level's ends, and a locked view widening again is pushed back
  // inside them.
  const float half = c->orthographicSize * c->aspect();
  if (x - half < xMin) x = xMin + half;
  if (x + half > xMax) x = xMax - half;  // a level narrower than the view: the right bound wins
  obj.SetPosition({x, y, p.z});
}

void GameCamera::Update() {
  GameScene* game = GameManager::game;
  if (!game || !game->player || !game->levelController) return;
  const Level& level = *game->levelController;
  Tick(engine().clock().deltaTime(), game->player->gameObject().position().x, level.cameraXMin, level.cameraXMax);
}
