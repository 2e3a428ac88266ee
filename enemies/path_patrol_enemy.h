// PathPatrolEnemy: the kinds that patrol a path the map generator hands them
// (the bee and the hanging spider). They ignore gravity and the turn markers:
// a linear move goes back and forth along the points at the length of
// `walkVelocity`, starting on the first playing frame after they wake, and
// only death stops it. The facing follows each leg along x; `direct` stays.
#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "engine/tween/tween.h"

struct GamePauseEvent;
template <class T>
class HandlerList;

class PathPatrolEnemy : public Enemy {
  GAME_BEHAVIOUR(PathPatrolEnemy, Enemy)
 public:
  bool move = false;                   ///< the patrol has started
  int moveStepDirect = 1;              ///< along the path: +1 toward higher indices
  std::vector<eng::Vec3> moveStepPos;  ///< the path, world positions

  static void DescribeFields(eng::FieldList<PathPatrolEnemy>& f);
  static void DescribeHandlers(HandlerList<PathPatrolEnemy>& h);

  /// The path; it moves to the first point.
  void Init(std::vector<eng::Vec3> path) override;
  void Run() override;
  /// Neither markers nor other enemies turn it.
  void ChangeDirect(EnemyChangeDirect*) override {}
  bool EnemyDie(int directDie) override;
  /// Whether the patrol's move is running now.
  bool patrolling() const { return pathMove_.IsPlaying(); }

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }
  void StopPatrol() { pathMove_.Kill(); }

 private:
  void MoveToStep(int stepIndex);
  void EventGamePause(const GamePauseEvent& e);

  eng::Tween pathMove_;
};
