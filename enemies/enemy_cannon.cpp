/*
 * Each tick of a running level measures the hero's distance on both axes, and crossing the edge of
 * that box starts or stops a single firing routine. The `firing` flag remembers the side he was
 * last found on, so the routine is left alone between crossings. The routine waits first, then
 * copies the cannonball template at the muzzle and launches it in the direction FirstFrame read
 * from the sign of the scale.
 */
#include "enemies/enemy_cannon.h"

#include <cmath>

#include "enemies/cannon_bullet.h"
#include "enemies/spawn_copy.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_animator.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyCannon)

namespace {
/// The muzzle flash shows this long before the cannon rests again (s).
constexpr float kAttackSeconds = 0.3f;
}  // namespace

void EnemyCannon::DescribeFields(eng::FieldList<EnemyCannon>& f) {
  f.add("bullet", &EnemyCannon::bullet).add("firePos", &EnemyCannon::firePos);
  f.add("distanceToFire", &EnemyCannon::distanceToFire).add("distanceToFireY", &EnemyCannon::distanceToFireY);
  f.add("timeToFire", &EnemyCannon::timeToFire).add("firing", &EnemyCannon::firing);
}

void EnemyCannon::FirstFrame() {
  normalScale = gameObject().localScale();
  direct = normalScale.x > 0 ? 1 : -1;
}

void EnemyCannon::Run() {
  Enemy::Run();
  PlayAnim("Idle");
}

void EnemyCannon::Tick(LevelSession& game, float) {
  LevelHero* h = game.Hero();
  if (!game.LevelRunning() || !h) return;
  const eng::Vec3 p = gameObject().position(), hp = h->Position();
  const bool inRange = std::fabs(hp.x - p.x) < distanceToFire && std::fabs(hp.y - p.y) < distanceToFireY;
  if (inRange && !firing) {
    firing = true;
    StopAllRoutines();
    StartRoutine(FireRoutine());
  } else if (!inRange && firing) {
    firing = false;
    // The part of the wait already served is lost: coming back costs a full `timeToFire` again.
    StopAllRoutines();
  }
}

eng::Routine EnemyCannon::FireRoutine() {
  while (!died && firing) {
    co_await eng::WaitSeconds(timeToFire);
    LevelSession* game = session();
    // A wait that ends while the level is not running gives no shot; `continue` begins another
    // full wait, so the routine lives on.
    if (died || !game || !game->LevelRunning()) continue;
    PlayAnim("Attack", false);
    if (eng::GameObject* ball = SpawnCopy(gameObject(), bullet, PointOr(firePos, gameObject()), loggedTemplate_))
      if (auto* b = ball->GetBehaviour<CannonBullet>()) b->Fire(direct);
    engine().tweens().DelayedCall(kAttackSeconds, [this] {
      if (!died) PlayAnim("Idle");
    }).SetTarget(&gameObject());
  }
}
