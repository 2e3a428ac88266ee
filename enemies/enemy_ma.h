// EnemyMa: the ghost. It walks and turns, and every two seconds fades to
// almost nothing and back: while faded a stomp does nothing to it (the hero
// is still thrown off) and bullets pass through, but a side touch still
// hurts. Star power kills it in any phase.
#pragma once

#include "enemies/enemy.h"

/// The ghost's cycle. SetPhase performs the entry actions.
enum class GhostPhase { VISIBLE, FADING_OUT, FADED, FADING_IN };

class EnemyMa : public Enemy {
  GAME_BEHAVIOUR(EnemyMa, Enemy)
 public:
  /// Seconds it stays visible, and faded, in each cycle.
  static constexpr float kVisibleSeconds = 2, kFadedSeconds = 2;
  /// The fade: 12 steps of 1/24 s, 20 of 255 alpha each (down to 35).
  static constexpr int kFadeSteps = 12;
  static constexpr float kFadeStepSeconds = 1.f / 24;
  static constexpr int kFadeStepAlpha = 20;

  bool inGhost = false;  ///< faded out: cannot be stomped or shot
  bool move = false;     ///< the cycle has been started

  static void DescribeFields(eng::FieldList<EnemyMa>& f);
  GhostPhase phase() const { return phase_; }

  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  void PlayerHitByEnemy(LevelHero& hero) override;
  void EnemyHitBullet(int directDie) override;

 protected:
  void Tick(LevelSession& game, float dt) override;

 private:
  void SetPhase(GhostPhase next);
  /// The picture's alpha, 0..255 as the cycle counts it.
  void SetAlpha(int alpha);
  eng::Routine GhostCycle();
  GhostPhase phase_ = GhostPhase::VISIBLE;
};
