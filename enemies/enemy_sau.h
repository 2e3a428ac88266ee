// EnemySau: the worm. It walks and turns; within its range it charges the
// hero, and a stomp squashes it. Dropped by a cloud, it lands and stands
// still (still wriggling) until the hero comes within range.
#pragma once

#include "enemies/chasing_enemy.h"

class EnemySau : public ChasingEnemy {
  GAME_BEHAVIOUR(EnemySau, ChasingEnemy)
 public:
  /// The object with the worm's SpriteAnimator; it becomes `animator`.
  eng::ObjectRef animatorSpr;
  bool isFalling = false;  ///< dropped by a cloud and not yet landed

  static void DescribeFields(eng::FieldList<EnemySau>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& /*hero*/) override { Squash("Die"); }
  void RunFromCloud() override { isFalling = true; }

 protected:
  void OnCreate() override;
  void Tick(LevelSession& game, float dt) override;
  void OnAttackStart() override { PlayAnim("Attack"); }
  void OnAttackEnd() override { PlayAnim("Move"); }
};
