// The level attempt as hazards see it (see the header).
#include "level/hazards/hazard_context.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/tags_and_layers.h"
#include "level/level_hero.h"
#include "level/level_session.h"

namespace hazard {

// Answers the hazards' questions from the current session, looked up afresh on each call. Without
// a session Playing is false, Hero is null and Gravity falls back to the default.
LevelSession* Session() { return LevelSession::current; }

bool Playing() {
  LevelSession* game = Session();
  return game && game->LevelRunning();
}

LevelHero* Hero() {
  LevelSession* game = Session();
  return game ? game->Hero() : nullptr;
}

float Gravity() {
  LevelSession* game = Session();
  return game ? game->Gravity() : LevelSession::kDefaultGravity;
}

LevelHero* HeroOf(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  // The tag must be on the collider's own object, while the LevelHero may sit on a parent.
  return o.CompareTag(Tag::PLAYER) ? o.GetBehaviourInParent<LevelHero>() : nullptr;
}

bool BelowScreen(eng::Engine& engine, eng::Vec3 world, float marginPx) {
  eng::Camera* cam = engine.render().mainCamera();
  // Without a camera nothing counts as below, so callers do not remove their objects.
  if (!cam) return false;
  // With a screen 720 high and a margin of 2, a point at 722 is still kept and one at 723 is gone.
  eng::CameraView view = cam->view();
  // Screen y points down from the top edge.
  return view.WorldToScreen(world.xy()).y > view.screenHeight + marginPx;
}

bool HurtUnlessStar(LevelHero& hero) {
  if (hero.HasStarPower()) return false;
  hero.HitByEnemy();
  return true;
}

}  // namespace hazard
