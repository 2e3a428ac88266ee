// WaterColumn: the spout's cycle and its swim contact (see the header).
#include "level/water/water_column.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

GAME_DEFINE_BEHAVIOUR(WaterColumn)

namespace {
/// The rise ends this close to the top, units.
constexpr float kArriveDistance = 0.1f;
}  // namespace

void WaterColumn::DescribeFields(eng::FieldList<WaterColumn>& f) {
  f.add("animator", &WaterColumn::animator)
      .add("timeDelayToRun", &WaterColumn::timeDelayToRun)
      .add("timeWaitingInBottom", &WaterColumn::timeWaitingInBottom)
      .add("timeWaitingInTop", &WaterColumn::timeWaitingInTop)
      .add("timeWaitingInDisappear", &WaterColumn::timeWaitingInDisappear)
      .add("distanceMoveUp", &WaterColumn::distanceMoveUp)
      .add("speedMoveUp", &WaterColumn::speedMoveUp)
      .add("body", &WaterColumn::body)
      .add("time", &WaterColumn::time)
      .add("state", &WaterColumn::state)
      .add("posBottom", &WaterColumn::posBottom)
      .add("posUp", &WaterColumn::posUp);
}

// Call this while the object still stands at its full height. With distanceMoveUp 10, a top at y 4
// gives a bottom at y -6; a second call would take -6 as the new top and sink the spout to -16.
void WaterColumn::Init(float timeDelay) {
  timeDelayToRun = timeDelay;
  state = WaterColumnState::DELAY;
  time = 0;
  posUp = gameObject().position();
  posBottom = {posUp.x, posUp.y - distanceMoveUp, posUp.z};
  gameObject().SetPosition(posBottom);
}

void WaterColumn::Update() {
  if (!hazard::Playing()) return;
  // Counted only while the game is playing, so a pause freezes the cycle where it stands.
  time += engine().clock().deltaTime();
  switch (state) {
    case WaterColumnState::DELAY:
      if (time >= timeDelayToRun) {
        // DELAY is never entered again: the cycle returns to IN_BOTTOM. With a delay of 2 s and 3
        // s at the bottom, the first rise starts after about 5 s.
        Enter(WaterColumnState::IN_BOTTOM);
        PlayAnimation("Idle");
        ShowBody(false);
      }
      break;
    case WaterColumnState::IN_BOTTOM:
      if (time >= timeWaitingInBottom) {
        Enter(WaterColumnState::MOVE_UP);
        ShowBody(true);
        // From the second cycle on, the last animation played was "Disappear", so the column must
        // be set back to "Idle" for the rise.
        PlayAnimation("Idle");
      }
      break;
    case WaterColumnState::MOVE_UP: {
      const eng::Vec3 p = gameObject().position();
      // The share of the remaining distance covered this frame. At speed 10 and a 0.02 s frame it
      // is 0.2, so 10 units left become 8, then 6.4. The cap at 1 keeps a frame longer than 0.1 s
      // from overshooting the top.
      const float k = std::min(1.f, speedMoveUp * engine().clock().deltaTime());
      gameObject().SetPosition({p.x + (posUp.x - p.x) * k, p.y + (posUp.y - p.y) * k, p.z});
      // Each step covers only a part of what is left, so the exact top may never be reached;
      // without this margin the state could last forever.
      if (std::abs(gameObject().position().y - posUp.y) < kArriveDistance) Enter(WaterColumnState::IN_TOP);
      break;
    }
    case WaterColumnState::IN_TOP:
      if (time >= timeWaitingInTop) {
        Enter(WaterColumnState::DISAPPEAR);
        PlayAnimation("Disappear");
      }
      break;
    case WaterColumnState::DISAPPEAR:
      if (time >= timeWaitingInDisappear) {
        Enter(WaterColumnState::IN_BOTTOM);
        // Moved down and hidden in the same update, so the column is not left standing at the
        // bottom in view.
        gameObject().SetPosition(posBottom);
        ShowBody(false);
      }
      break;
  }
}

// Every change of state goes through here, because the waits compare `time` with a duration
// counted from the state's start. Time past the limit is dropped, not carried over.
void WaterColumn::Enter(WaterColumnState next) {
  time = 0;
  state = next;
}

void WaterColumn::ShowBody(bool show) {
  if (body) body->SetActive(show);
}

void WaterColumn::PlayAnimation(const char* name) {
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  if (auto* a = o->GetBehaviour<eng::SpriteAnimator>()) a->Play(name);
}

void WaterColumn::OnTriggerEnter(eng::Collider& other) {
  if (LevelHero* hero = hazard::HeroOf(other)) hero->PlayerInSea();
}

void WaterColumn::OnTriggerExit(eng::Collider& other) {
  if (LevelHero* hero = hazard::HeroOf(other)) hero->PlayerOutSea();
}
