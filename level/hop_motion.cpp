// HopMotion (see the header).
#include "level/hop_motion.h"

#include <algorithm>

#include "level/level_session.h"

// Turns each landing into a lower hop. The jumping flag blocks another landing until vertical
// speed is negative, so one touch divides startVelocity.y once: thrown at 9 on land, hops start at
// 6, then 4. Friction stops velocity.x at zero.
void HopMotion::Step(float dt, bool grounded, bool inSea) {
  const LevelSession* game = LevelSession::current;
  const float gravity = game ? game->Gravity() : LevelSession::kDefaultGravity;
  velocity.y += dt * gravity * (inSea ? kSeaGravity : kLandGravity);
  if (inSea) velocity.y = std::max(velocity.y, game ? game->MinVelocityYSwim() : LevelSession::kDefaultMinVelocityYSwim);
  if (grounded && !jumping) {
    startVelocity.y /= inSea ? kSeaBounce : kLandBounce;
    velocity.y = startVelocity.y;
    velocity.x = velocity.x > 0 ? std::max(0.f, velocity.x - friction) : std::min(0.f, velocity.x + friction);
    jumping = true;
  }
  if (velocity.y < 0) jumping = false;
}
