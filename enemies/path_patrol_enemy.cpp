// PathPatrolEnemy: the back-and-forth patrol along a path (see the header).
#include "enemies/path_patrol_enemy.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

// Walks an enemy back and forth along moveStepPos with a chain of tweens. Run puts it on the first
// point and clears move; the next Tick in a running level sets move and starts the chain, which
// MoveToStep then keeps going by itself until death.
GAME_DEFINE_BEHAVIOUR(PathPatrolEnemy)

void PathPatrolEnemy::DescribeFields(eng::FieldList<PathPatrolEnemy>& f) {
  f.add("move", &PathPatrolEnemy::move).add("moveStepDirect", &PathPatrolEnemy::moveStepDirect);
  f.add("moveStepPos", &PathPatrolEnemy::moveStepPos);
}

void PathPatrolEnemy::DescribeHandlers(HandlerList<PathPatrolEnemy>& h) {
  h.Event(EventConst::GAME_PAUSE, &PathPatrolEnemy::EventGamePause);
}

void PathPatrolEnemy::Init(std::vector<eng::Vec3> path) {
  moveStepPos = std::move(path);
  if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
}

void PathPatrolEnemy::Run() {
  if (!RunAble()) return;
  Enemy::Run();
  // The first leg is timed from point 0, so starting elsewhere would change its speed.
  if (!moveStepPos.empty()) gameObject().SetPosition(moveStepPos.front());
  moveStepDirect = 1;
  move = false;
}

void PathPatrolEnemy::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  // move lets the chain start once only; without it every frame would begin another tween on the
  // same object.
  if (running && !died && !move) {
    move = true;
    MoveToStep(0);
  }
  if (runEffectDie) StopAllRoutines();
  CheckToRunEffectDie(dt);
}

void PathPatrolEnemy::MoveToStep(int stepIndex) {
  if (died) return;
  const int n = static_cast<int>(moveStepPos.size());
  if (n < 2) {
    LogOnce("a patrol needs a path of two points or more; it stays where it is");
    return;
  }
  // Turns round at either end: with two points the enemy simply goes 0, 1, 0, 1.
  if (stepIndex >= n - 1) moveStepDirect = -1;
  else if (stepIndex == 0) moveStepDirect = 1;
  const int next = stepIndex + moveStepDirect;
  const eng::Vec3 from = moveStepPos[stepIndex], to = moveStepPos[next];
  const float speed = std::hypot(walkVelocity.x, walkVelocity.y);
  // A leg from (0, 0) to (6, 8) is 10 units long, so a walkVelocity of (2, 0) takes 5 s.
  const float seconds = speed > 0 ? std::hypot(to.x - from.x, to.y - from.y) / speed : 0;
  pathMove_ = engine().tweens().Move(&gameObject(), to, seconds).SetEase(eng::Ease::Linear).OnComplete([this, next] {
    MoveToStep(next);
  });
  // A vertical leg keeps the facing it had.
  if (from.x != to.x) {
    // Takes the size from normalScale and the sign from the leg, so repeated turns cannot build
    // up: a normalScale.x of -2 gives 2 going right and -2 going left.
    const float sx = std::fabs(normalScale.x) * (to.x > from.x ? 1.f : -1.f);
    const eng::Vec3 s = gameObject().localScale();
    gameObject().SetLocalScale({sx, s.y, s.z});
  }
}

bool PathPatrolEnemy::EnemyDie(int directDie) {
  // A second death returns false before the patrol or the base class is touched.
  if (died) return false;
  StopPatrol();
  return Enemy::EnemyDie(directDie);
}

// The tween runs outside Tick, so it needs its own pause and resume.
void PathPatrolEnemy::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = session();
  if (!game) return;
  // The session publishes before it changes its state.
  if (e.pause && game->InPlayState()) pathMove_.Pause();
  else if (!e.pause && game->Paused()) pathMove_.Play();
}
