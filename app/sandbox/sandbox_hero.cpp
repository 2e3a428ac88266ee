/*
 * Moves a simple hero from the keyboard through the CharacterController beside it. Awake finds the
 * controller and keeps the start position; Update then sets the velocity, moves, and reads the
 * collision result, in that order.
 */
#include "app/sandbox/sandbox_hero.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"

namespace app {

ENGINE_DEFINE_BEHAVIOUR(SandboxHero)

void SandboxHero::DescribeFields(eng::FieldList<SandboxHero>& f) {
  f.add("runSpeed", &SandboxHero::runSpeed).add("jumpSpeed", &SandboxHero::jumpSpeed);
  f.add("gravity", &SandboxHero::gravity).add("minVelocityY", &SandboxHero::minVelocityY);
  f.add("fallLimitY", &SandboxHero::fallLimitY);
}

void SandboxHero::Awake() {
  controller_ = gameObject().GetBehaviour<eng::CharacterController>();
  if (!controller_) eng::LogError("SandboxHero: no CharacterController on " + gameObject().name());
  // The place Update returns the hero to after a fall.
  start_ = gameObject().position();
}

void SandboxHero::Update() {
  if (!controller_) return;
  const eng::Input& in = engine().input();
  const float dt = engine().clock().deltaTime();

  float vx = 0;
  if (in.Held(eng::Key::Right)) vx += runSpeed;
  // Subtracted, so both keys held together cancel out.
  if (in.Held(eng::Key::Left)) vx -= runSpeed;
  velocity_.x = vx;

  // Drops the fall speed gathered while standing; otherwise walking off an edge would start at
  // that speed.
  if (controller_->isGrounded() && velocity_.y < 0) velocity_.y = 0;
  if ((in.Pressed(eng::Key::Up) || in.Pressed(eng::Key::Space)) && controller_->isGrounded()) velocity_.y = jumpSpeed;
  // minVelocityY is the floor that limits the fall speed.
  velocity_.y = std::max(velocity_.y + gravity * dt, minVelocityY);

  controller_->Move(velocity_ * dt);
  // Read after Move: a hit ceiling ends the rise at once.
  if (controller_->collisionState.above && velocity_.y > 0) velocity_.y = 0;

  // Face the way we run; the sprite mirrors through a negative x scale.
  eng::Vec3 s = gameObject().localScale();
  // Flips only on a change of direction; standing still keeps the facing.
  if (vx != 0 && (vx > 0) != (s.x > 0)) {
    s.x = -s.x;
    gameObject().SetLocalScale(s);
  }
  if (gameObject().position().y < fallLimitY) {
    gameObject().SetPosition(start_);
    // Clears the fall speed so it doesn't carry over to the start.
    velocity_ = {};
  }
}

}  // namespace app
