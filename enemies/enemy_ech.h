// EnemyEch: the frog. It never walks and never turns: it sits, crouches,
// and hops the way it faces (a template facing right hops left), pausing
// longer after every `maxNumJump` hops. A stomp flattens it.
#pragma once

#include "enemies/enemy.h"

/// Where a frog is in its hop cycle. SetFrog performs the entry actions.
enum class FrogState {
  GROUNDED,  ///< sitting, before its next wait starts
  WAITING,   ///< the jump routine runs: a rest, the crouch, the stretch
  AIRBORNE,  ///< in the air after a hop
};

class EnemyEch : public Enemy {
  GAME_BEHAVIOUR(EnemyEch, Enemy)
 public:
  /// The picture's child object, whose scale squashes and stretches.
  eng::ObjectRef renderer;
  int maxNumJump = 0;                 ///< hops after which it rests longer
  eng::Vec2 jumpVelocity{10, 10};     ///< hop: x magnitude and y, units/s
  bool jumping = false;               ///< in the air (FrogState::AIRBORNE)
  bool waitingForJump = false;        ///< the jump routine runs (FrogState::WAITING)
  int numJump = 0;                    ///< hops since the last long rest

  static void DescribeFields(eng::FieldList<EnemyEch>& f);
  FrogState state() const { return state_; }

  void FirstFrame() override;
  void Run() override;
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}

 private:
  void SetFrog(FrogState next);
  void SetPictureScale(eng::Vec3 s);
  eng::Routine JumpRoutine();
  FrogState state_ = FrogState::GROUNDED;
};
