// EnemyNguoiTuyet: the snowman. It walks, and while the hero is within reach
// it stops every few seconds to throw a snowball the way it walks. A stomp,
// like any other death, melts it away.
#pragma once

#include <string>

#include "enemies/enemy.h"

class EnemyNguoiTuyet : public Enemy {
  GAME_BEHAVIOUR(EnemyNguoiTuyet, Enemy)
 public:
  /// It throws at a hero closer than this along x (units).
  static constexpr float kThrowRange = 20;
  /// The wind-up before the snowball leaves, and the pause after it (s).
  static constexpr float kThrowStepSeconds = 0.25f;

  std::string bullet;     ///< the snowball template
  eng::ObjectRef firePos;
  float timeFire = 2;     ///< s between throws
  eng::ObjectRef effectDead, renderer;
  bool move = false;      ///< the throwing routine has started

  EnemyNguoiTuyet();
  static void DescribeFields(eng::FieldList<EnemyNguoiTuyet>& f);
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  bool EnemyDie(int directDie) override;

 protected:
  void Tick(LevelSession& game, float dt) override;

 private:
  eng::Routine ThrowRoutine();
  void Melt();
  bool loggedTemplate_ = false;
};
