// ScoreUp: the points that float up from where they were earned, drifting a
// unit away from the hero, in the HUD's lettering. Near the top of a level
// they stay where they appeared. They come from the score pool and go back.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class ScoreUp : public BaseBehaviour {
  GAME_BEHAVIOUR(ScoreUp, BaseBehaviour)
 public:
  /// The text's object (a TextRenderer); "" is this object.
  eng::ObjectRef textScore;
  float distanceMove = 3;  ///< units risen
  float timeMove = 1;      ///< s
  float timeDelay = 1;     ///< s it stays once risen
  float maxY = 10;         ///< world y it never rises above

  /// The text starts this far over the place the points were earned, units.
  static constexpr float kStartAbove = 1.5f;
  static constexpr float kOpacity = 0.9f;

  static void DescribeFields(eng::FieldList<ScoreUp>& f);
  /// Pool reuse (nothing to clear).
  void Reset() {}
  void ShowUp(int score, eng::Vec3 position);
  /// Where the text rises to from `position` (world), given the hero's x
  /// (none: straight up).
  eng::Vec3 Target(eng::Vec3 position, const float* heroX) const;

 private:
  eng::Routine ShowRoutine();
  eng::RoutineId show_;
};
