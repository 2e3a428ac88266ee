// ChestCoin: a chest worth many coins. The hero's contact pays its coins
// (and 50 points each); the chest then opens, shows its amount rising over
// it and goes 2 s later.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class ChestCoin : public BaseBehaviour {
  GAME_BEHAVIOUR(ChestCoin, BaseBehaviour)
 public:
  int numCoin = 30;
  /// The chest's animator (state "ChestCoinEat" opens it).
  eng::ObjectRef anim;
  bool eated = false;
  /// The amount shown over the opened chest, and its text.
  eng::ObjectRef viewCoin, textCoin;
  /// What the amount rises with ("ChestCoinUp" when it has an animator).
  eng::ObjectRef animViewCoin;

  static constexpr float kRemoveDelay = 2;    ///< s
  static constexpr float kAmountRise = 1;     ///< units
  static constexpr float kAmountRiseTime = 0.5f;  ///< s

  static void DescribeFields(eng::FieldList<ChestCoin>& f);
  /// The hero opened it.
  void PlayerEat();
  void OnEnable() override;

 private:
  eng::Routine RemoveRoutine();
};
