// EnemyNhim: the hedgehog (see the header).
#include "enemies/enemy_nhim.h"

#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyNhim)

namespace {
/// A dropped hedgehog leaves the cloud with this upward speed, units/s.
constexpr float kDropUpSpeed = 3;
}  // namespace

EnemyNhim::EnemyNhim() {
  liftAtStart = 0.5f;
  settlesWhileReady = true;
}

void EnemyNhim::DescribeFields(eng::FieldList<EnemyNhim>& f) { f.add("_falling", &EnemyNhim::_falling); }

void EnemyNhim::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
}

void EnemyNhim::RunFromCloud() {
  currentVelocity = {0, kDropUpSpeed, 0};
  PlayAnim("Move");
  _falling = true;
}

void EnemyNhim::Tick(LevelSession& game, float dt) {
  Enemy::Tick(game, dt);
  if (_falling && character() && character()->isGrounded()) {
    _falling = false;
    Walk();
  }
}
