// EnemyCloud: the chase inside the area and the drops (see the header).
#include "enemies/enemy_cloud.h"

#include <algorithm>
#include <exception>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyCloud)

namespace {
/// Braking, and pulling back into the area, is this many times the speed-up.
constexpr float kBrakeFactor = 10;
}  // namespace

EnemyCloud::EnemyCloud() { killSound = ESound::ENEMY_FLY_DIE; }

void EnemyCloud::DescribeFields(eng::FieldList<EnemyCloud>& f) {
  f.add("maxVelocity", &EnemyCloud::maxVelocity).add("acceleration", &EnemyCloud::acceleration);
  f.add("periodAddEnemy", &EnemyCloud::periodAddEnemy).add("enemy", &EnemyCloud::enemy);
  f.add("offSetPlayerX", &EnemyCloud::offSetPlayerX).add("startArea", &EnemyCloud::startArea);
  f.add("endArea", &EnemyCloud::endArea).add("_velocity", &EnemyCloud::_velocity).add("_time", &EnemyCloud::_time);
  f.add("_startX", &EnemyCloud::_startX).add("_endX", &EnemyCloud::_endX);
}

void EnemyCloud::FirstFrame() {
  const float x = gameObject().position().x;
  // The ends are read once, as plain numbers, before the markers are switched off; moving a marker
  // later changes nothing.
  _startX = startArea ? startArea->position().x : x;
  _endX = endArea ? endArea->position().x : x;
  if (!startArea || !endArea) LogOnce("a cloud needs its startArea and endArea; it never moves");
  if (startArea) startArea->SetActive(false);
  if (endArea) endArea->SetActive(false);
  normalScale = gameObject().localScale();
  Walk();
}

void EnemyCloud::Walk() { PlayAnim("animation"); }

void EnemyCloud::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (LevelHero* h = hero()) {
    const float heroX = h->Position().x;
    if (!died && heroX > _startX && heroX < _endX) {
      if (!running) Run();
      Chase(heroX, dt);
      // The timer only counts while he is inside and keeps its value when he leaves: with a period
      // of 5, leaving after 3 s means a drop about 2 s after he returns.
      _time += dt;
      if (_time > periodAddEnemy) {
        _time = 0;
        DropPassenger();
      }
    } else {
      _velocity.x = 0;
    }
  }
  CheckToRunEffectDie(dt);
}

void EnemyCloud::Chase(float heroX, float dt) {
  const float target = heroX + offSetPlayerX;
  const float x = gameObject().position().x;
  float a = acceleration;
  if (x < _startX || x > _endX) a = -kBrakeFactor * acceleration;
  else if ((_velocity.x > 0 && target < x) || (_velocity.x < 0 && target > x)) a = kBrakeFactor * acceleration;
  // Flying away from the target brakes hard: at 5 units/s to the right with the target on the
  // left, a 0.01 s tick takes off 600 * 0.01 = 6 and leaves -1. Toward the target the same tick
  // adds only 0.6.
  _velocity.x += a * dt * (x > target ? -1.f : 1.f);
  _velocity.x = std::clamp(_velocity.x, -maxVelocity, maxVelocity);
  const float nextX = x + _velocity.x * dt;
  // A step that would reach an end is dropped whole, not shortened, while the velocity stays. The
  // target can lie past the right end, as it is offset from the hero, so this test is what holds
  // the cloud in.
  if (nextX > _startX && nextX < _endX) gameObject().Translate(_velocity * dt);
}

void EnemyCloud::DropPassenger() {
  if (enemy.empty()) {
    LogOnce("a cloud without a passenger template drops nothing");
    return;
  }
  eng::GameObject* copy = nullptr;
  try {
    // The copy becomes the cloud's sibling, not its child, so it does not travel along with the
    // cloud. If this throws, the timer is already back at 0 and the next try comes a full period
    // later.
    copy = gameObject().scene()->Instantiate(enemy, gameObject().parent());
  } catch (const std::exception& e) {
    LogOnce(std::string("cannot drop its passenger: ") + e.what());
    return;
  }
  copy->SetPosition(gameObject().position());
  copy->SetLocalRotation(0);
  if (Enemy* passenger = copy->GetBehaviour<Enemy>()) passenger->RunFromCloud();
}

// Passing false keeps the star back: this stomp still counts as a kill and scores, but
// CheckToAddStar is not called.
void EnemyCloud::PlayerJumpOnTop(LevelHero&) { Squash("Die", false); }
