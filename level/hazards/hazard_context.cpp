// The level attempt as hazards see it (see the header).
#include "level/hazards/hazard_context.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/tags_and_layers.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "progress/game_manager.h"

namespace hazard {

GameScene* Session() { return GameManager::game; }

bool Playing() {
  GameScene* game = Session();
  return game && game->IsPlaying();
}

Player* Hero() {
  GameScene* game = Session();
  return game ? game->player.get() : nullptr;
}

float Gravity() {
  GameScene* game = Session();
  return game ? game->gravity : kDefaultGravity;
}

Player* HeroOf(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  return o.CompareTag(Tag::PLAYER) ? o.GetBehaviourInParent<Player>() : nullptr;
}

bool BelowScreen(eng::Engine& engine, eng::Vec3 world, float marginPx) {
  eng::Camera* cam = engine.render().mainCamera();
  if (!cam) return false;
  eng::CameraView view = cam->view();
  // Screen y points down from the top edge.
  return view.WorldToScreen(world.xy()).y > view.screenHeight + marginPx;
}

bool HurtUnlessStar(Player& hero) {
  if (hero.powerUps.isStar) return false;
  hero.HitByEnemy();
  return true;
}

}  // namespace hazard
