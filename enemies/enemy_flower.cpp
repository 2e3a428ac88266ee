/*
 * One looping tween sequence moves the plant and, through its callbacks, turns the touch box off
 * while it is hidden. Tick only holds that sequence when the hero is near a hidden plant and lets
 * it go once he leaves; the pause event also stops and resumes it, but leaves a held one alone.
 * Death ends the sequence for good and hands over to the timed removal.
 */
#include "enemies/enemy_flower.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyFlower)

namespace {
/// The rise, stay, sink and hide repeat this many times: for ever in play.
constexpr int kCycleLoops = 1000000;
}  // namespace

void EnemyFlower::DescribeFields(eng::FieldList<EnemyFlower>& f) {
  f.add("renderer", &EnemyFlower::renderer).add("effectDie", &EnemyFlower::effectDie);
  f.add("offsetPlayerNearBy", &EnemyFlower::offsetPlayerNearBy).add("moveToY", &EnemyFlower::moveToY);
  f.add("normalPos", &EnemyFlower::normalPos).add("_inPipe", &EnemyFlower::_inPipe);
}

void EnemyFlower::DescribeHandlers(HandlerList<EnemyFlower>& h) {
  h.Event(EventConst::GAME_PAUSE, &EnemyFlower::EventGamePause);
}

void EnemyFlower::FirstFrame() {
  const eng::Vec3 p = gameObject().position();
  normalPos = {p.x, p.y};
  Enemy::FirstFrame();
}

void EnemyFlower::Walk() {
  // A repeated call must not start a second sequence pulling at the same height.
  if (died || cycleStarted_) return;
  cycleStarted_ = true;
  StartRoutine(StartCycle());
}

eng::Routine EnemyFlower::StartCycle() {
  co_await eng::WaitSeconds(AppUtils::RandomFloat(0, kMaxStartDelay));
  if (died) co_return;
  PlayAnim("Attack");
  eng::TweenSystem& tw = engine().tweens();
  eng::GameObject* self = &gameObject();
  // Resting at y 4 with `moveToY` 2, it rises to 6 and hides at 3.2.
  const float up = normalPos.y + moveToY, down = normalPos.y - kHideDepth;
  cycle_ = tw.CreateSequence();
  // The second and fourth moves aim at the height already reached, so they act as waits: one round
  // takes 1 + 2 + 1 + 2 = 6 s.
  cycle_.Append(tw.MoveY(self, up, kMoveSeconds))
      .Append(tw.MoveY(self, up, kStaySeconds))
      .Append(tw.MoveY(self, down, kMoveSeconds))
      .AppendCallback([this] { SetHidden(true); })
      .Append(tw.MoveY(self, down, kStaySeconds))
      .AppendCallback([this] { SetHidden(false); });
  cycle_.SetLoops(kCycleLoops);
  cycle_.SetTarget(self);
}

void EnemyFlower::SetHidden(bool hidden) {
  _inPipe = hidden;
  if (box()) box()->SetEnabled(!hidden);
}

void EnemyFlower::Tick(LevelSession& game, float) {
  if (!game.LevelRunning() || died) return;
  const bool heroAtPipe = std::fabs(HeroX() - gameObject().position().x) < offsetPlayerNearBy && game.Hero();
  // A plant that is already out is not held; it finishes sinking first. Once released, the hide
  // goes on from where it was paused.
  if (_inPipe && heroAtPipe) {
    if (!heldHidden_) cycle_.Pause();
    heldHidden_ = true;
  } else if (heldHidden_) {
    heldHidden_ = false;
    cycle_.Play();
  }
}

bool EnemyFlower::EnemyDie(int) {
  if (died) return false;
  died = true;
  if (box()) box()->SetEnabled(false);
  if (character()) character()->SetEnabled(false);
  if (eng::GameObject* r = renderer.get()) r->SetActive(false);
  if (eng::GameObject* fx = effectDie.get()) {
    fx->SetActive(true);
    if (auto* ps = fx->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  }
  cycle_.Kill();
  // Has to come before SetLife, which starts the removal routine; stopping routines after it would
  // leave the dead plant in the scene.
  StopAllRoutines();
  expireSeconds = kRemoveSeconds;
  SetLife(EnemyLife::EXPIRING);
  CheckToAddStar();
  KillOneEnemy();
  return true;
}

void EnemyFlower::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = session();
  if (!game || heldHidden_) return;
  // Tests the state the session is leaving: a pause counts while it is still in play, a resume
  // while it is still paused.
  if (e.pause && game->InPlayState()) cycle_.Pause();
  else if (!e.pause && game->Paused()) cycle_.Play();
}
