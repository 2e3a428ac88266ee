// CastleFire: a fireball that rises out of lava or a castle pit along a
// two-point path [bottom, top] from the map generator, falls back, rests 2 s
// at the bottom and rises again, for the life of the level. It faces up on
// the way up and down on the way down, hurts the hero on contact (the hero's
// own protections decide, star power included), and freezes while the game
// is paused.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class CastleFire : public BaseBehaviour {
  GAME_BEHAVIOUR(CastleFire, BaseBehaviour)
 public:
  /// Rest at the bottom between two rises, seconds.
  static constexpr float kRestSeconds = 2;
  /// The first rise starts after a random wait up to this, seconds.
  static constexpr float kMaxStartDelay = 2;

  eng::Vec3 minVelocity{-10, -10, 0};  ///< unused; kept for level data
  eng::Vec3 velocity{2, 2, 0};         ///< its length is the speed, units/s
  int moveStepDirect = 1;              ///< 1 rising, -1 falling
  eng::Vec2 normalScale{1, 1};         ///< the scale it had when it appeared
  std::vector<eng::Vec2> moveStepPos;  ///< the path, world positions [bottom, top]

  static void DescribeFields(eng::FieldList<CastleFire>& f);
  static void DescribeHandlers(HandlerList<CastleFire>& h);

  /// Stores the path and puts the fireball at its first point.
  void Init(const std::vector<eng::Vec2>& points);
  void Init(eng::Vec2 bottom, eng::Vec2 top) { Init(std::vector<eng::Vec2>{bottom, top}); }
  /// Moves from point `i` to the next one in the current direction.
  void MoveToStep(int i);
  /// The running move or wait.
  const eng::Tween& movement() const { return movement_; }

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnDestroying() override { movement_.Kill(); }

 private:
  void PlaceAt(int i);
  void EventGamePause(const GamePauseEvent& e);

  eng::Tween movement_;
};
