// The sandbox's hero: a box that runs with Left/Right and jumps with Up,
// moved by the character controller. It shows that the engine's input,
// controller, one-way platforms and sprites work together.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace eng { class CharacterController; }

namespace app {

class SandboxHero : public eng::Behaviour {
  ENGINE_BEHAVIOUR(SandboxHero, eng::Behaviour)
 public:
  float runSpeed = 6;       ///< units per second
  float jumpSpeed = 15;     ///< units per second at take-off (about 2.7 units high)
  float gravity = -42;      ///< units per second squared
  float minVelocityY = -20; ///< fastest fall, units per second
  float fallLimitY = -8;    ///< below this the hero is put back at the start
  static void DescribeFields(eng::FieldList<SandboxHero>& f);

  void Awake() override;
  void Update() override;
  eng::Vec3 velocity() const { return velocity_; }

 private:
  eng::CharacterController* controller_ = nullptr;
  eng::Vec3 velocity_{};
  eng::Vec3 start_{};
};

}  // namespace app
