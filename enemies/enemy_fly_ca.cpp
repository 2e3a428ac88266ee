// EnemyFlyCa: the electric fish's cycle (see the header).
#include "enemies/enemy_fly_ca.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyFlyCa)

namespace {
/// The cycle repeats this often: for the length of any level.
constexpr int kCycleLoops = 1'000'000;
/// Rests at the top and at the bottom of a dart, s.
constexpr float kRestTop = 1, kRestBottom = 2;
/// The hero hears the spark within this distance, units.
constexpr float kHearSpark = 8;
}  // namespace

void EnemyFlyCa::DescribeFields(eng::FieldList<EnemyFlyCa>& f) {
  f.add("bubbleBox", &EnemyFlyCa::bubbleBox).add("distanceXToRun", &EnemyFlyCa::distanceXToRun);
  f.add("moveStepPos", &EnemyFlyCa::moveStepPos).add("move", &EnemyFlyCa::move).add("runFly", &EnemyFlyCa::runFly);
}

void EnemyFlyCa::DescribeHandlers(HandlerList<EnemyFlyCa>& h) {
  h.Event(EventConst::GAME_PAUSE, &EnemyFlyCa::EventGamePause);
}

void EnemyFlyCa::Start() {
  // Stays hidden until the first running tick that finds the fish awake, where `move` makes sure
  // it is switched on just once.
  if (bubbleBox) bubbleBox->SetActive(false);
  Enemy::Start();
}

void EnemyFlyCa::Walk() { PlayAnim("Idle"); }

void EnemyFlyCa::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (running && !move) {
    move = true;
    if (bubbleBox) bubbleBox->SetActive(true);
  }
  if (running && !died && !runFly && std::fabs(HeroX() - gameObject().position().x) < distanceXToRun) {
    // Set before the cycle starts and not cleared here, so the hero only triggers the fish:
    // walking away does not stop it, and a path that is too short is not tried again on each tick.
    runFly = true;
    StartCycle();
  }
  CheckToRunEffectDie(dt);
}

void EnemyFlyCa::StartCycle() {
  if (moveStepPos.size() < 2) {
    LogOnce("an electric fish needs two points; it stays where it is");
    return;
  }
  const eng::Vec3 bottom = moveStepPos[0], top = moveStepPos[1];
  const float speed = std::hypot(walkVelocity.x, walkVelocity.y);
  // Points (0, 0) and (3, 4) are 5 units apart; at a speed of 2 a dart takes 2.5 s. A zero speed
  // gives 0 s instead of a division by zero.
  const float seconds = speed > 0 ? std::hypot(top.x - bottom.x, top.y - bottom.y) / speed : 0;
  eng::TweenSystem& tweens = engine().tweens();
  eng::GameObject* self = &gameObject();
  // The sequence sparks only at its end, ahead of the next round, so the first dart needs its own
  // spark here.
  Spark();
  cycle_ = tweens.CreateSequence();
  // Linear easing keeps the speed constant along the dart. With 2.5 s darts, a round lasts 2.5 + 1
  // + 2.5 + 2 = 8 s.
  cycle_.Append(tweens.Move(self, top, seconds).SetEase(eng::Ease::Linear))
      .AppendCallback([this] { PlayAnim("Idle"); })
      .AppendInterval(kRestTop)
      .AppendCallback([this] { PlayAnim("Fly"); })
      .Append(tweens.Move(self, bottom, seconds).SetEase(eng::Ease::Linear))
      .AppendCallback([this] { PlayAnim("Idle"); })
      .AppendInterval(kRestBottom)
      .AppendCallback([this] { Spark(); });
  cycle_.SetTarget(self).SetLoops(kCycleLoops);
}

void EnemyFlyCa::Spark() {
  PlayAnim("Attack");
  // Only the distance along x counts, so a hero far above still hears it; the animation plays at
  // any distance.
  if (std::fabs(HeroX() - gameObject().position().x) < kHearSpark) SoundManager::PlaySound(ESound::LASER_FIRE);
}

bool EnemyFlyCa::EnemyDie(int directDie) {
  if (died) return false;
  // The cycle must end before the base death starts its fall, or the tween would keep setting the
  // position and pull the body back to its path.
  cycle_.Kill();
  return Enemy::EnemyDie(directDie);
}

void EnemyFlyCa::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = session();
  if (!game) return;
  // Freezes the dart or rest where it is, and a resume carries on from there; each is accepted
  // only while the session is still in the state being left.
  if (e.pause && game->InPlayState()) cycle_.Pause();
  else if (!e.pause && game->Paused()) cycle_.Play();
}
