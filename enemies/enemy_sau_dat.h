// EnemySauDat: the earthworm. It never walks: it stays frozen for a random
// 0 to 3 s, then wriggles where it stands. It never turns, ignores other
// enemies, hurts a hero who stomps it, and when killed sinks back into the
// ground instead of flipping away (removed after 2 s).
#pragma once

#include "enemies/enemy.h"

/// Where the earthworm is: still in the ground, or out and wriggling.
enum class EarthwormState { BURIED, EMERGED };

class EnemySauDat : public Enemy {
  GAME_BEHAVIOUR(EnemySauDat, Enemy)
 public:
  /// Longest wait before it emerges, s.
  static constexpr float kMaxEmergeDelay = 3;
  /// A killed earthworm is removed after this long, s.
  static constexpr float kDeathSeconds = 2;

  EarthwormState state() const { return state_; }

  void Walk() override;
  void FirstFrame() override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }
  void ChangeDirect(EnemyChangeDirect*) override {}
  bool EnemyDie(int directDie) override;

 protected:
  void OnEnemyContact(Enemy&) override {}

 private:
  void SetState(EarthwormState next);
  eng::Routine Emerge();
  EarthwormState state_ = EarthwormState::BURIED;
  eng::RoutineId emerge_;
};
