// EnemyDanBay: the flying bullet. It flies straight the way its template
// faces once awake, never turns, and is gone 50 units past where it
// started. A stomp drops it while it still flies forward.
#pragma once

#include "enemies/enemy.h"

class EnemyDanBay : public Enemy {
  GAME_BEHAVIOUR(EnemyDanBay, Enemy)
 public:
  /// Gone this far left of where it started (units).
  static constexpr float kMaxTravel = 50;

  float startPosX = 0;

  static void DescribeFields(eng::FieldList<EnemyDanBay>& f);
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override;
  void FirstFrame() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  bool needsController() const override { return false; }
  void OnEnemyContact(Enemy&) override {}
};
