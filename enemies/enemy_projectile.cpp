/*
 * Carries a thrown object from flight to removal. While firing or destroy is set, Update moves it
 * and removes it once it is out of play. Touching the hero sets destroy through DropAway, after
 * which it keeps falling but ignores contacts. Kinds change the flight, the contacts and the end
 * through the virtual methods.
 */
#include "enemies/enemy_projectile.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyProjectile)

void EnemyProjectile::DescribeFields(eng::FieldList<EnemyProjectile>& f) {
  f.add("velocity", &EnemyProjectile::velocity).add("firing", &EnemyProjectile::firing);
  f.add("destroy", &EnemyProjectile::destroy);
}

void EnemyProjectile::OnCreate() { anim_ = gameObject().GetBehaviourInChildren<eng::SpriteAnimator>(); }

void EnemyProjectile::RandomizeLeftThrow(int direct) {
  if (direct != -1) return;
  // The default {10, 10} becomes x from -8 to -12 and y from 6 to 12. Throws to the right keep
  // their velocity as it is.
  velocity = {-velocity.x * AppUtils::RandomFloat(0.8f, 1.2f), velocity.y * AppUtils::RandomFloat(0.6f, 1.2f), 0};
}

void EnemyProjectile::FaceThrow(int direct) {
  const eng::Vec3 s = gameObject().localScale();
  // Expects 1 or -1, as any other value would resize the picture. It multiplies the current scale,
  // so a second call with -1 turns it back.
  gameObject().SetLocalScale({s.x * static_cast<float>(direct), s.y, s.z});
}

void EnemyProjectile::PlayState(const std::string& state) {
  if (anim_) anim_->Play(state, true);
}

void EnemyProjectile::Update() {
  LevelSession* game = hazard::Session();
  if (!game || !game->LevelRunning()) return;
  if (firing || destroy) Fly(*game, engine().clock().deltaTime());
  // The flags are read again because Fly is virtual and an override may have ended the throw.
  if ((firing || destroy) && OutOfPlay()) Remove();
}

void EnemyProjectile::Fly(LevelSession& game, float dt) {
  velocity.y += game.Gravity() * gravityRatio * dt;
  gameObject().SetPosition(gameObject().position() + velocity * dt);
}

bool EnemyProjectile::OutOfPlay() const { return BelowScreen(); }

bool EnemyProjectile::BelowScreen(float marginPx) const {
  return hazard::BelowScreen(engine(), gameObject().position(), marginPx);
}

void EnemyProjectile::OnTriggerEnter(eng::Collider& other) {
  if (!firing || destroy || !hazard::Playing()) return;
  if (LevelHero* hero = hazard::HeroOf(other)) {
    // Star power prevents only the harm: the touch is still counted and the projectile still
    // reacts to it.
    if (!hero->HasStarPower()) hero->HitByEnemy();
    ++hits_;
    HitHero();
    return;
  }
  OnOtherContact(other);
}

void EnemyProjectile::HitHero() { DropAway(); }

void EnemyProjectile::DropAway() {
  destroy = true;
  // An x speed of 10 becomes 1, and gravity builds the fall again from zero.
  velocity = {velocity.x / 10, 0, 0};
  if (auto* box = gameObject().GetBehaviour<eng::Collider>()) box->SetEnabled(false);
}

void EnemyProjectile::Remove() {
  // With both flags clear, Update and OnTriggerEnter do nothing more even if the object outlasts
  // this call.
  firing = false;
  destroy = false;
  gameObject().scene()->Destroy(&gameObject());
}
