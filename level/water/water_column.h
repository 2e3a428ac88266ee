// WaterColumn: a water spout that rises out of the ground, stands, fades and
// sinks again on a timer. The hero swims while inside it. Neighbouring spouts
// start a second apart (the generator hands each its first delay).
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class WaterColumn : public BaseBehaviour {
  GAME_BEHAVIOUR(WaterColumn, BaseBehaviour)
 public:
  enum class WaterColumnState { DELAY = 0, IN_BOTTOM = 1, MOVE_UP = 2, IN_TOP = 3, DISAPPEAR = 4 };

  eng::ObjectRef animator;            ///< object with the "Idle"/"Disappear" animator; "" is this object
  float timeDelayToRun = 0;           ///< seconds before the first cycle, set by Init
  float timeWaitingInBottom = 3;      ///< seconds hidden at the bottom
  float timeWaitingInTop = 3;         ///< seconds standing at full height
  float timeWaitingInDisappear = 0.5f;  ///< seconds of the fading animation
  float distanceMoveUp = 10;          ///< units between the bottom and the top position
  float speedMoveUp = 10;             ///< interpolation factor of the rise, per second
  eng::ObjectRef body;                ///< the visible column
  float time = 0;                     ///< seconds in the current state
  WaterColumnState state = WaterColumnState::DELAY;
  eng::Vec3 posBottom, posUp;

  static void DescribeFields(eng::FieldList<WaterColumn>& f);
  /// Takes the current position as the top and sinks to the bottom.
  void Init(float timeDelay);

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Enter(WaterColumnState next);
  void ShowBody(bool show);
  void PlayAnimation(const char* name);
};
