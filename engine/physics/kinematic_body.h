// KinematicBody: marks an object as a moving body for trigger contacts. Trigger
// pairs need a body on at least one side, so that coins, tiles and other
// fixed pieces never pair with each other. The object is moved by game code
// (or a CharacterController, which counts as a body by itself); the marker
// counts from its creation until its destruction, enabled or not.
#pragma once

#include "engine/core/behaviour.h"

namespace eng {

class KinematicBody : public Behaviour {
  ENGINE_BEHAVIOUR(KinematicBody, Behaviour)
 public:
  static void DescribeFields(FieldList<KinematicBody>&) {}
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace eng
