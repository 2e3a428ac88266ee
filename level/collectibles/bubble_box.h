// BubbleBox: an underwater bubble emitter that only bubbles while the hero
// is within 30 units of it (checked every 2 s). BubbleBoxPartical, on the
// emitter's particles, ends the bubbles at the surface of the sea zone the
// emitter sits in.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class BubbleBox : public BaseBehaviour {
  GAME_BEHAVIOUR(BubbleBox, BaseBehaviour)
 public:
  /// The emitter (a ParticleSystem's object).
  eng::ObjectRef fxBubble;

  static constexpr float kCheckEvery = 2;  ///< s
  static constexpr float kReach = 30;      ///< units, along x

  static void DescribeFields(eng::FieldList<BubbleBox>& f);
  void Update() override;

 private:
  float sinceCheck_ = kCheckEvery;  // checks on its first frame
};

class BubbleBoxPartical : public BaseBehaviour {
  GAME_BEHAVIOUR(BubbleBoxPartical, BaseBehaviour)
 public:
  /// Meeting a sea zone: the bubbles now live just long enough to reach its
  /// surface, rising at their top speed.
  void OnTriggerEnter(eng::Collider& other) override;
};
