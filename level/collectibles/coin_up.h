// CoinUp: the coin that jumps out of the top of a coin block: up two units
// in a flash, then it spins and fades and goes back to its pool.
#pragma once

#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

namespace eng {
class SpriteRenderer;
}

class CoinUp : public BaseBehaviour {
  GAME_BEHAVIOUR(CoinUp, BaseBehaviour)
 public:
  static constexpr float kRise = 2;         ///< units
  static constexpr float kRiseTime = 0.2f;  ///< s
  /// Ten fade steps this far apart, s, from full opacity down to 30/255.
  static constexpr float kFadeStep = 0.03f;
  static constexpr int kFadeSteps = 10;

  /// Pool reuse (nothing to clear).
  void Reset() {}
  void FlyUp();

 protected:
  void OnCreate() override;

 private:
  eng::Routine FlyRoutine();
  eng::SpriteRenderer* renderer_ = nullptr;
  eng::RoutineId flight_;
};
