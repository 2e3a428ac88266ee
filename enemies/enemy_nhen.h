// EnemyNhen: the spider on its thread. It goes up and down between the two
// points the map generator gives it; its thread always hangs from 2 units
// above the top point down to it, and goes when the spider dies. Any death,
// a stomp too, flips it and drops it out of the screen.
#pragma once

#include "enemies/path_patrol_enemy.h"

class EnemyNhen : public PathPatrolEnemy {
  GAME_BEHAVIOUR(EnemyNhen, PathPatrolEnemy)
 public:
  /// The thread: a picture one unit long along its x axis, turned to hang.
  eng::ObjectRef line;

  EnemyNhen();
  static void DescribeFields(eng::FieldList<EnemyNhen>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  bool EnemyDie(int directDie) override;
  /// After the frame's moves, so that the thread never lags the spider.
  void LateUpdate() override;

 private:
  void PlaceLine();
};
