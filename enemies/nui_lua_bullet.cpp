/*
 * Launches a rock with a random velocity, flies it under weak gravity and bursts it once.
 * destroyAble decides whether a platform can stop it; it is set on leaving the volcano's body or
 * on starting to fall. Explode ends the flight, swaps the effects and leaves the removal to
 * ExplodeRoutine.
 */
#include "enemies/nui_lua_bullet.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(NuiLuaBullet)

namespace {
/// How much later the rock is drawn once out of its volcano (in front of it).
constexpr int kOutOfVolcanoOrder = 2;

// Gives null for an unset reference or an object without particles; Explode tests for that and
// skips the effect.
eng::ParticleSystem* ParticlesOf(const eng::ObjectRef& ref) {
  eng::GameObject* o = ref.get();
  return o ? o->GetBehaviour<eng::ParticleSystem>() : nullptr;
}
}  // namespace

void NuiLuaBullet::DescribeFields(eng::FieldList<NuiLuaBullet>& f) {
  f.add("particleSystem", &NuiLuaBullet::particleSystem).add("spriteRenderer", &NuiLuaBullet::spriteRenderer);
  f.add("effectFire", &NuiLuaBullet::effectFire).add("effectExplosive", &NuiLuaBullet::effectExplosive);
  f.add("particleSystemExplosive", &NuiLuaBullet::particleSystemExplosive).add("animator", &NuiLuaBullet::animator);
  f.add("minVelocityX", &NuiLuaBullet::minVelocityX).add("maxVelocityX", &NuiLuaBullet::maxVelocityX);
  f.add("minVelocityY", &NuiLuaBullet::minVelocityY).add("maxVelocityY", &NuiLuaBullet::maxVelocityY);
  f.add("destroyAble", &NuiLuaBullet::destroyAble).add("direct", &NuiLuaBullet::direct);
}

void NuiLuaBullet::Fire() {
  firing = true;
  velocity = {AppUtils::RandomFloat(minVelocityX, maxVelocityX), AppUtils::RandomFloat(minVelocityY, maxVelocityY), 0};
  // An x speed of exactly zero counts as left.
  direct = velocity.x > 0 ? 1 : -1;
}

void NuiLuaBullet::Fly(LevelSession& game, float dt) {
  if (!firing) return;  // burst: it stays where it is
  gravityRatio = kGravityRatio;
  EnemyProjectile::Fly(game, dt);
  // It falls no faster than it rose at most.
  velocity.y = std::max(velocity.y, -maxVelocityY);
  const float d = static_cast<float>(direct);
  // Flipping both axes together equals a half turn, so the picture points the other way as soon as
  // the rock stops rising.
  gameObject().SetLocalScale(velocity.y > 0 ? eng::Vec3{d, -1, 1} : eng::Vec3{-d, 1, 1});
  // A rock that came out above its volcano's body never leaves it; once it
  // comes down it may burst all the same.
  if (velocity.y < 0) destroyAble = true;
}

void NuiLuaBullet::OnOtherContact(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  const bool platform = o.layer() == Constant::Layer::PLATFORM || o.layer() == Constant::Layer::ONEWAY_PLATFORM;
  // The tag is checked even when destroyAble is set, so a rock falling back through its own
  // volcano does not burst there.
  if (platform && destroyAble && o.tag() != kOwnBodyTag) Explode();
}

void NuiLuaBullet::OnTriggerExit(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  // The destroyAble test lets the drawing order rise once at most, and not at all if the rock was
  // already falling when it left.
  if (destroyAble || o.layer() != Constant::Layer::PLATFORM || o.tag() != kOwnBodyTag) return;
  destroyAble = true;
  if (eng::GameObject* pic = spriteRenderer.get())
    if (auto* r = pic->GetBehaviour<eng::SpriteRenderer>()) r->sortingOrder += kOutOfVolcanoOrder;
}

// A burst rock is not taken away for being below the screen; ExplodeRoutine removes it after its
// effects.
bool NuiLuaBullet::OutOfPlay() const { return !exploded_ && BelowScreen(kBelowScreenPx); }

void NuiLuaBullet::Explode() {
  // The hero and a platform can both trigger a burst; this keeps the effects and the removal timer
  // from starting twice.
  if (exploded_) return;
  exploded_ = true;
  // Makes Fly return at once, which holds the rock where it burst.
  firing = false;
  destroy = false;
  // With its collider off, the fading rock can no longer touch the hero.
  if (auto* box = gameObject().GetBehaviour<eng::Collider>()) box->SetEnabled(false);
  if (eng::GameObject* o = effectFire.get()) o->SetActive(false);
  if (eng::GameObject* o = effectExplosive.get()) o->SetActive(true);
  if (eng::ParticleSystem* ps = ParticlesOf(particleSystemExplosive)) ps->Play();
  if (eng::ParticleSystem* ps = ParticlesOf(particleSystem)) ps->Stop();
  if (eng::GameObject* pic = spriteRenderer.get())
    if (auto* r = pic->GetBehaviour<eng::SpriteRenderer>()) engine().tweens().Fade(r, 0, kFadeSeconds);
  // The picture is gone after 0.5 s and the object after 2 s, which leaves the explosion particles
  // 1.5 s more.
  StartRoutine(ExplodeRoutine());
}

eng::Routine NuiLuaBullet::ExplodeRoutine() {
  co_await eng::WaitSeconds(kRemoveSeconds);
  Remove();
}
