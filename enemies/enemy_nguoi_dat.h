// EnemyNguoiDat: the earth man. It walks and, every few seconds, winds up
// and throws a mud ball the way it walks while the hero is within reach,
// without stopping. A stomp crumbles it; other deaths flip it off.
#pragma once

#include <string>

#include "enemies/enemy.h"

class EnemyNguoiDat : public Enemy {
  GAME_BEHAVIOUR(EnemyNguoiDat, Enemy)
 public:
  static constexpr float kThrowRange = 20;
  /// The wind-up before each throw (s).
  static constexpr float kWindUpSeconds = 0.5f;

  std::string bullet;
  eng::ObjectRef firePos;
  float timeFire = 2;
  bool move = false;

  EnemyNguoiDat();
  static void DescribeFields(eng::FieldList<EnemyNguoiDat>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;

 protected:
  void Tick(LevelSession& game, float dt) override;

 private:
  eng::Routine ThrowRoutine();
  bool loggedTemplate_ = false;
};
