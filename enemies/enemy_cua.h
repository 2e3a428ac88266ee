// EnemyCua: the crab of the sea floor. It walks and turns, sinks under the
// sea's gentle gravity, hurts a hero who stomps it, and now and then lets a
// bubble rise from where it walks.
#pragma once

#include "enemies/enemy.h"

class EnemyCua : public Enemy {
  GAME_BEHAVIOUR(EnemyCua, Enemy)
 public:
  /// Seconds between two bubbles: a random draw in this range.
  static constexpr float kBubbleMinSeconds = 1, kBubbleMaxSeconds = 2;

  void Walk() override;
  void Move(float dt) override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }

 private:
  eng::Routine Bubbles();
  eng::RoutineId bubbles_;
};
