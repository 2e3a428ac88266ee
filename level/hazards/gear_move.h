// GearMove: a gear that travels round a loop of points at a steady speed,
// starting once the hero first moves, and freezing while the game is paused.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "level/hazards/gear.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class GearMove : public Gear {
  GAME_BEHAVIOUR(GearMove, Gear)
 public:
  /// The path's points (objects), visited in order and then from the first again.
  std::vector<eng::ObjectRef> moveSteps;
  eng::Vec3 velocity{2, 2, 0};  ///< its length is the speed, units/s
  /// The moving gear; "" is this object.
  eng::ObjectRef gearOb;
  bool running = false;
  int moveStepDirect = 1;  ///< 1 forwards along moveSteps, -1 backwards

  static void DescribeFields(eng::FieldList<GearMove>& f);
  static void DescribeHandlers(HandlerList<GearMove>& h);

  /// Moves from step `i` to the next one (wrapping round), then on.
  void MoveToStep(int i);
  /// The step the gear is heading for, -1 before it runs.
  int targetStep() const { return target_; }
  const eng::Tween& movement() const { return movement_; }

  void Update() override;

 protected:
  void OnDestroying() override { movement_.Kill(); }

 private:
  eng::GameObject* Moving();
  void EventGamePause(const GamePauseEvent& e);

  eng::Tween movement_;
  int target_ = -1;
};
