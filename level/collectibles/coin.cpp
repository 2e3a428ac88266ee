// Coin (see the header).
#include "level/collectibles/coin.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_animator.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/object_pool.h"

GAME_DEFINE_BEHAVIOUR(Coin)

namespace {
constexpr const char* kBlinkState = "Blink";

LevelHero* Hero() { return LevelSession::current ? LevelSession::current->Hero() : nullptr; }
}  // namespace

void Coin::DescribeFields(eng::FieldList<Coin>& f) {
  f.add("body", &Coin::body)
      .add("isTroll", &Coin::isTroll)
      .add("hasGravity", &Coin::hasGravity)
      .add("friction", &Coin::friction)
      .add("bubble", &Coin::bubble)
      .add("animator", &Coin::animator)
      .add("fxBubbleExplosive", &Coin::fxBubbleExplosive)
      .add("inSea", &Coin::inSea);
}

void Coin::OnCreate() {
  // The size has to be recorded before Reset, which applies it to the coin.
  normalScale_ = gameObject().localScale();
  mover_.halfSize = {0.3f, 0.3f};
  Reset();
}

void Coin::Reset() {
  if (body) body->SetLocalPosition({0, 0, 0});
  moveToPlayer = isCollected = false;
  collectAble = true;
  // A pooled coin may come back from a brick: it must hang still and at its
  // normal size like any placed coin.
  hasGravity = false;
  motion = {};
  // Replacing the motion with a fresh one also drops its friction, so the coin's own value is
  // copied in again.
  motion.friction = friction;
  // A troll coin may leap once more after each reuse.
  trollDone_ = false;
  gameObject().SetLocalScale(normalScale_);
  ShowIdle();
}

void Coin::SetInSea(bool sea) {
  inSea = sea;
  if (bubble) bubble->SetActive(sea);
  if (fxBubbleExplosive) fxBubbleExplosive->SetActive(sea);
  if (eng::GameObject* a = animator.get())
    if (auto* blink = a->GetBehaviour<eng::SpriteAnimator>()) {
      // The blink runs only in the sea; a coin out of water, or an animator without that state, is
      // stopped.
      if (sea && blink->HasState(kBlinkState)) blink->Play(kBlinkState);
      else blink->Stop();
    }
}

void Coin::Collect() {
  if (!CanCollect()) return;
  // From here on Update leaves the coin where it is until it is removed.
  isCollected = true;
  if (bubble) bubble->SetActive(false);
  if (eng::GameObject* burst = fxBubbleExplosive.get(); burst && inSea)
    if (auto* ps = burst->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  PlayCollectEffect();
  if (LevelSession::current) LevelSession::current->UpdateScore(score);
  RemoveLater();
}

// This sets the throw but not hasGravity, and Update runs Fall only when that flag is set, so the
// caller has to see to it. The upward speed is 20, or 20 * 0.6 = 12 with the hero in the sea.
void Coin::FlyUp() {
  LevelHero* hero = Hero();
  float vy = kFlyUpSpeed;
  if (hero && hero->InSea()) vy *= kFlyUpSeaShare;
  motion.friction = friction;
  motion.Throw({static_cast<float>(AppUtils::RandomInt(-2, 2)), vy});
  RestartCollectDelay();
}

void Coin::FlyByMagnet() {
  if (moveToPlayer) return;
  // A coin caught by a magnet can be taken at once, even if it was still in the delay after a
  // throw.
  collectAble = true;
  moveToPlayer = true;
}

void Coin::Remove() {
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->RemoveCoin(this);
  else gameObject().SetActive(false);
}

void Coin::Fall(float dt) {
  LevelHero* hero = Hero();
  motion.Step(dt, mover_.grounded, hero && hero->InSea());
  // A thrown coin finishes its rise before the magnet takes hold: the pull starts only once the
  // vertical speed is negative. Until then it moves by its own velocity.
  if (moveToPlayer && motion.velocity.y < 0) PullTowardHero(dt);
  else mover_.Move(gameObject(), motion.velocity * dt);
  if (gameObject().position().y < kLostY) Remove();
}

void Coin::Update() {
  // A hanging coin has nothing to do: return before anything else, since a
  // level holds hundreds of them.
  if (!hasGravity && !moveToPlayer && !(isTroll && !trollDone_)) return;
  if (isCollected) return;
  LevelSession* game = LevelSession::current;
  if (!game || !game->LevelRunning() || !Hero()) return;
  const float dt = engine().clock().deltaTime();
  if (isTroll && !trollDone_) {
    const eng::Vec3 at = gameObject().position(), hero = Hero()->Position();
    if ((hero.xy() - at.xy()).Length() < kTrollReach) {
      trollDone_ = true;
      hasGravity = true;
      motion.friction = friction;
      // The coin leaps away from the hero: sideways at 12 * 0.3 = 3.6 units/s, to the right if it
      // is level with or right of the hero, otherwise to the left, and up at 12.
      motion.Throw({at.x >= hero.x ? kTrollLeap * 0.3f : -kTrollLeap * 0.3f, kTrollLeap});
      RestartCollectDelay();
    }
  }
  // Gravity is tested first because Fall handles the magnet itself. A troll coin that has just
  // leapt takes this branch in the same frame, while a hanging coin is pulled directly.
  if (hasGravity) Fall(dt);
  else if (moveToPlayer) PullTowardHero(dt);
}
