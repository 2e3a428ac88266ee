// Stone: a rock platform. The first time the hero lands on it, it dips under
// his weight, comes back up and then carries him to its target at a steady
// speed, where it rests. The movement pauses with the game.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

template <class T>
class HandlerList;
struct GamePauseEvent;
class PlatformRider;

class Stone : public BaseBehaviour {
  GAME_BEHAVIOUR(Stone, BaseBehaviour)
 public:
  eng::ObjectRef target;   ///< where it travels to
  float velocity = 3;      ///< travel speed, units/s
  bool moveToTarget = false;  ///< it has started (once only)

  /// The dip: down by this much (units) in `dipSeconds`, back up in `riseSeconds`.
  static constexpr float kDipDepth = 0.5f, kDipSeconds = 0.1f, kRiseSeconds = 0.5f;

  static void DescribeFields(eng::FieldList<Stone>& f);
  static void DescribeHandlers(HandlerList<Stone>& h);

  bool IsPlayerIn() const { return player_ != nullptr; }
  const eng::Tween& movement() const { return movement_; }

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void OnDestroying() override { movement_.Kill(); }

 private:
  void StartMoving();
  void EventGamePause(const GamePauseEvent& e);

  PlatformRider* player_ = nullptr;
  eng::Tween movement_;
};
