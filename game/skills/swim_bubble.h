// SwimBubble: an air bubble that a swimming creature lets go. It rises
// faster and faster up to a top speed, fades in over five to eight seconds
// and goes back to the game's pool when the fade ends or, at once, when it
// leaves the sea at the surface. Paused with the world (it moves only while
// the level runs).
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

struct GamePauseEvent;
template <class T>
class HandlerList;

class SwimBubble : public BaseBehaviour {
  GAME_BEHAVIOUR(SwimBubble, BaseBehaviour)
 public:
  /// The fade lasts a random time in this span (s).
  static constexpr float kFadeMinSeconds = 5, kFadeMaxSeconds = 8;

  eng::Vec3 velocity{};      ///< units/s; only y moves
  bool running = false;      ///< rising
  float gravityUp = 5;       ///< upward acceleration, units/s^2
  float maxVelocityUp = 10;  ///< top rising speed, units/s
  eng::ObjectRef body;       ///< with the bubble's SpriteRenderer

  static void DescribeFields(eng::FieldList<SwimBubble>& f);
  static void DescribeHandlers(HandlerList<SwimBubble>& h);

  /// Starts the bubble where it stands.
  void Run();
  /// Back to the pool (or gone without one).
  void ReturnToPool();

  void Update() override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  void OnGamePause(const GamePauseEvent& e);

  eng::Tween fade_;
  float startAlpha_ = 1;  ///< the body's alpha in its template: each run fades in from it
};
