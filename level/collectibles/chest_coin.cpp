// ChestCoin (see the header).
#include "level/collectibles/chest_coin.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(ChestCoin)

namespace {
void PlayState(const eng::ObjectRef& ref, const char* state) {
  eng::GameObject* o = ref.get();
  auto* a = o ? o->GetBehaviour<eng::SpriteAnimator>() : nullptr;
  // A missing object, animator or state is passed over, so a chest without that animation still
  // opens and goes away.
  if (a && a->HasState(state)) a->Play(state, true);
}
}  // namespace

void ChestCoin::DescribeFields(eng::FieldList<ChestCoin>& f) {
  f.add("numCoin", &ChestCoin::numCoin)
      .add("anim", &ChestCoin::anim)
      .add("eated", &ChestCoin::eated)
      .add("viewCoin", &ChestCoin::viewCoin)
      .add("textCoin", &ChestCoin::textCoin)
      .add("animViewCoin", &ChestCoin::animViewCoin);
}

void ChestCoin::OnEnable() {
  // An opened chest is left alone here, so enabling it again does not hide the amount it is
  // showing.
  if (viewCoin && !eated) viewCoin->SetActive(false);
}

// Only the first call has an effect. It handles the display and the removal; numCoin is just
// written out here, and the coins are not paid in this method.
void ChestCoin::PlayerEat() {
  if (eated) return;
  eated = true;
  PlayState(anim, "ChestCoinEat");
  if (eng::GameObject* view = viewCoin.get()) {
    view->SetActive(true);
    if (eng::GameObject* t = textCoin.get())
      if (auto* text = t->GetBehaviour<eng::TextRenderer>()) text->text = AppUtils::FormatNumber(numCoin);
    // Without an object assigned for the rise, the whole amount view is moved.
    eng::GameObject* riser = animViewCoin ? animViewCoin.get() : view;
    if (riser->GetBehaviour<eng::SpriteAnimator>()) {
      PlayState(animViewCoin, "ChestCoinUp");
    } else {
      const eng::Vec3 at = riser->localPosition();
      // The tween runs in local space: an amount at local y = 2 ends at 3 after 0.5 s.
      engine().tweens().Move(riser, {at.x, at.y + kAmountRise, at.z}, kAmountRiseTime, eng::Space::Local);
    }
  }
  StartRoutine(RemoveRoutine());
}

eng::Routine ChestCoin::RemoveRoutine() {
  // The 2 s wait outlasts the 0.5 s tweened rise, so the amount stays readable for about 1.5 s
  // before the chest goes.
  co_await eng::WaitSeconds(kRemoveDelay);
  gameObject().scene()->Destroy(&gameObject());
}
