// Trap: an animated trap of a level template (a spike that springs, a
// crusher). Its animation starts `delayTime` seconds after it appears, so
// neighbouring traps can run out of step, and freezes while the game is
// paused. It hurts a hero without star power, and kills enemies when set to.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class Trap : public BaseBehaviour {
  GAME_BEHAVIOUR(Trap, BaseBehaviour)
 public:
  /// The object with the trap's SpriteAnimator; "" is this object.
  eng::ObjectRef animator;
  float delayTime = 0;   ///< seconds before the animation starts
  bool enemyDie = false;  ///< enemies without ignoreTrap die on it

  static void DescribeFields(eng::FieldList<Trap>& f);
  static void DescribeHandlers(HandlerList<Trap>& h);

  bool animationOn() const;

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void SetAnimation(bool on);
  eng::Routine DelayedStart();
  void EventGamePause(const GamePauseEvent& e);
};
