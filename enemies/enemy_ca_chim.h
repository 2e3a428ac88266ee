// EnemyCaChim: the leaping fish. It bursts out of the water in a long, slow
// arc (a tenth of the level's gravity), pointing along its flight, and when
// it falls back below where it started it waits a moment at a spot near its
// start and leaps again, each leap a little different.
#pragma once

#include "enemies/enemy.h"

class EnemyCaChim : public Enemy {
  GAME_BEHAVIOUR(EnemyCaChim, Enemy)
 public:
  eng::Vec2 velocityJump{-2, 20};  ///< take-off velocity of a leap, units/s
  float period = 0.5f;             ///< longest wait before the next leap, s
  eng::Vec2 startPos{};            ///< where it leaps from
  bool waitingToJump = false;

  static void DescribeFields(eng::FieldList<EnemyCaChim>& f);
  void Run() override;
  void Walk() override;
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override;

 protected:
  void FirstFrame() override;
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  void Leap(LevelSession& game, float dt);
  void FallDead(LevelSession& game, float dt);
  eng::Routine NextLeap();
};
