// CoinUp (see the header).
#include "level/collectibles/coin_up.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "level/object_pool.h"

// Runs one coin's show as a single routine: a tween lifts the object while the routine waits out
// the same time, then the sprite fades in steps. The coin ends in the pool, or is simply switched
// off when no pool exists. The renderer looked up at creation serves both the opacity reset and
// the fade.
GAME_DEFINE_BEHAVIOUR(CoinUp)

namespace {
constexpr const char* kFlyUpState = "FlyUp";
/// Alpha of the first fade step and the drop per step, of 255.
constexpr float kFadeStart = 255, kFadeDrop = 25;
}  // namespace

void CoinUp::OnCreate() { renderer_ = gameObject().GetBehaviourInChildren<eng::SpriteRenderer>(); }

void CoinUp::FlyUp() {
  if (renderer_) renderer_->color = {1, 1, 1, 1};
  // Ends a flight still under way, so that two routines never fade and return the same coin.
  StopRoutine(flight_);
  flight_ = StartRoutine(FlyRoutine());
}

eng::Routine CoinUp::FlyRoutine() {
  const eng::Vec3 at = gameObject().position();
  engine().tweens().MoveY(&gameObject(), at.y + kRise, kRiseTime).SetEase(eng::Ease::OutQuad);
  co_await eng::WaitSeconds(kRiseTime);
  if (auto* spin = gameObject().GetBehaviourInChildren<eng::SpriteAnimator>(); spin && spin->HasState(kFlyUpState))
    spin->Play(kFlyUpState, true);
  for (int step = 0; step < kFadeSteps; ++step) {
    if (renderer_) renderer_->color.a = (kFadeStart - kFadeDrop * static_cast<float>(step)) / 255.f;
    co_await eng::WaitSeconds(kFadeStep);
  }
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->RemoveCoinUp(this);
  else gameObject().SetActive(false);
}
