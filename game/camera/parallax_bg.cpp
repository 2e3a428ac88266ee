// ParallaxBg: layered backgrounds with endless tiling (see the header).
#include "game/camera/parallax_bg.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "game/camera/game_camera.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"

// Places a background layer from the camera's position. OnCreate records the layer's start and
// picture width; each LateUpdate then looks up the camera and passes its x and y to Follow, which
// sets the position and afterwards moves startPosX by whole widths. startPosX is therefore a
// running origin that one call leaves for the next.
GAME_DEFINE_BEHAVIOUR(ParallaxBg)

void ParallaxBg::DescribeFields(eng::FieldList<ParallaxBg>& f) {
  f.add("cam", &ParallaxBg::cam)
      .add("parallaxEffect", &ParallaxBg::parallaxEffect)
      .add("minX", &ParallaxBg::minX)
      .add("maxX", &ParallaxBg::maxX);
}

eng::GameObject* ParallaxBg::Camera() const {
  if (cam) return cam.get();
  if (GameScene* game = GameManager::game; game && game->gameCamera) {
    GameCamera* gc = game->gameCamera;
    if (eng::Camera* c = gc->cam()) return &c->gameObject();
  }
  eng::Camera* main = engine().render().mainCamera();
  return main ? &main->gameObject() : nullptr;
}

void ParallaxBg::OnCreate() {
  eng::Vec3 p = gameObject().position();
  startPosX = p.x;
  startPosY = p.y;
  if (eng::GameObject* c = Camera()) distanceYToCamera = p.y - c->position().y;
  if (auto* sprite = gameObject().GetBehaviour<eng::SpriteRenderer>())
    lenght = sprite->worldSize().x * gameObject().lossyScale().x;
}

void ParallaxBg::Follow(float cameraX, float cameraY) {
  float d = cameraX * parallaxEffect;
  float x = startPosX + d;
  // The limit needs both markers. At or past one of them the whole write is skipped, so y holds
  // still along with x.
  bool outside = minX && maxX && (x <= minX->position().x || x >= maxX->position().x);
  if (!outside) gameObject().SetPosition({x, cameraY + startPosY, gameObject().position().z});

  // Camera travel relative to the layer. With parallaxEffect 0.5, lenght 20 and startPosX 0,
  // camera x 41 gives 20.5, so startPosX becomes 20 and the next call draws the layer one width
  // further on.
  float t = cameraX * (1 - parallaxEffect);
  if (t > startPosX + lenght) startPosX += lenght;
  else if (t < startPosX - lenght) startPosX -= lenght;
}

void ParallaxBg::LateUpdate() {
  if (eng::GameObject* c = Camera()) {
    eng::Vec3 p = c->position();
    Follow(p.x, p.y);
  }
}

void ParallaxBg::Reset() { gameObject().SetPosition({startPosX, startPosY, gameObject().position().z}); }
