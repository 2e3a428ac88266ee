// EnemyOctopus: the seahorse's drift and charge (see the header).
#include "enemies/enemy_octopus.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyOctopus)

namespace {
/// Drifting sinks under this fraction of the sea's gravity.
constexpr float kDriftGravityRatio = 0.2f;
/// It never sinks into this many pixels at the bottom of the screen.
constexpr float kFloorPixels = 50;
}  // namespace

void EnemyOctopus::DescribeFields(eng::FieldList<EnemyOctopus>& f) {
  f.add("speed", &EnemyOctopus::speed).add("timeIdle", &EnemyOctopus::timeIdle);
  f.add("timeAttack", &EnemyOctopus::timeAttack).add("bubbleBox", &EnemyOctopus::bubbleBox);
  f.add("_time", &EnemyOctopus::_time).add("_isIdle", &EnemyOctopus::_isIdle);
  f.add("_isAttack", &EnemyOctopus::_isAttack).add("_startPosX", &EnemyOctopus::_startPosX);
  f.add("inSea", &EnemyOctopus::inSea).add("move", &EnemyOctopus::move);
}

// The bubbles stay hidden until the first awake frame, when Tick shows them.
void EnemyOctopus::Start() {
  if (bubbleBox) bubbleBox->SetActive(false);
  Enemy::Start();
}

void EnemyOctopus::FirstFrame() {
  Enemy::FirstFrame();
  _startPosX = gameObject().position().x;
}

void EnemyOctopus::Walk() {
  PlayAnim("Idle");
  Enemy::Walk();
}

// A null marker stands for a turn that no marker caused and goes on to the base; a real marker is
// dropped.
void EnemyOctopus::ChangeDirect(EnemyChangeDirect* marker) {
  if (!marker) Enemy::ChangeDirect(nullptr);
}

// Does not call Enemy::Tick, so the steps it needs, swimming and the death effect, are called here
// by hand.
void EnemyOctopus::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (running && !move) {
    move = true;
    if (bubbleBox) bubbleBox->SetActive(true);
  }
  LevelHero* h = hero();
  if (h && running && !died) Swim(game, *h, dt);
  if (runEffectDie) StopAllRoutines();
  // Outside the test above, so the death effect still advances once it has died and Swim no longer
  // runs.
  CheckToRunEffectDie(dt);
}

void EnemyOctopus::Swim(LevelSession& game, LevelHero& h, float dt) {
  _time += dt;
  if (_isIdle) {
    // Only y gathers speed; x keeps the value it had when the drift began.
    currentVelocity.y += game.GravitySea() * kDriftGravityRatio * dt;
    Move(dt);
    if (_time > timeIdle) {
      _time = 0;
      _isIdle = false;
      _isAttack = true;
      PlayAnim("Move");
    }
  } else if (_isAttack) {
    const eng::Vec3 p = gameObject().position(), target = h.Position();
    const float dx = target.x - p.x, dy = target.y - p.y, d = std::hypot(dx, dy);
    // The offset is scaled to length speed and aimed afresh each frame. With the hero 3 across and
    // 4 up, d is 5 and a speed of 10 gives (6, 8). At distance 0 it stays put, which avoids
    // dividing by zero.
    currentVelocity = d > 0 ? eng::Vec3{dx / d * speed, dy / d * speed, 0} : eng::Vec3{};
    Move(dt);
    if (_time > timeAttack) {
      _time = 0;
      _isIdle = true;
      _isAttack = false;
      // The drift starts afresh from its walking pace: kept, the charge's
      // speed would carry it off across the level.
      Walk();
    }
  }
  // Read again after the move, so the turn follows where it is now. Level with the hero along x,
  // neither case holds and it keeps its facing.
  const float x = gameObject().position().x, heroX = h.Position().x;
  if ((direct == 1 && x > heroX) || (direct == -1 && x < heroX)) Enemy::ChangeDirect(nullptr);
}

void EnemyOctopus::Move(float dt) {
  // Only the downward part is removed, so it can still slide sideways or climb. The zero is
  // stored, so a drift held at the floor does not build up falling speed.
  if (GetScreenPos().y < kFloorPixels && currentVelocity.y < 0) currentVelocity.y = 0;
  gameObject().Translate(currentVelocity * dt);
}
