// GroundMover (see the header).
#include "level/ground_mover.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "foundation/tags_and_layers.h"

namespace {

/// Gap kept to surfaces, units (as a character controller's skin).
constexpr float kSkin = 0.02f;
/// A resting object looks this far down for the ground it stands on, units.
constexpr float kGroundProbe = 0.05f;

const uint32_t kSolid = eng::LayerBit(CollisionLayer::PLATFORM);
const uint32_t kOneWay = eng::LayerBit(CollisionLayer::ONEWAY_PLATFORM);

/// Distance to the nearest hit of one ray, or -1.
float Cast(eng::PhysicsWorld& world, eng::Vec2 origin, eng::Vec2 direction, float distance, uint32_t mask,
           uint32_t topOnly) {
  thread_local std::vector<eng::RaycastHit> hits;
  hits.clear();
  eng::PhysicsWorld::RayFan fan;
  fan.firstOrigin = origin;
  fan.direction = direction;
  fan.distance = distance;
  eng::PhysicsWorld::RayFilter filter;
  filter.layerMask = mask;
  filter.topOnlyMask = topOnly;
  const int nearest = world.CastFan(fan, filter, hits);
  return nearest < 0 ? -1.f : hits[static_cast<size_t>(nearest)].distance;
}

}  // namespace

void GroundMover::Move(eng::GameObject& object, eng::Vec2 d) {
  eng::PhysicsWorld& world = object.engine().physics();
  const eng::Vec3 at = object.position();
  eng::Vec2 centre = at.xy();
  if (d.x != 0) {
    const float dir = d.x > 0 ? 1.f : -1.f;
    const float hit = Cast(world, centre, {dir, 0}, halfSize.x + std::fabs(d.x), kSolid, 0);
    if (hit >= 0) d.x = dir * std::fmax(0.f, hit - halfSize.x - kSkin);
    centre.x += d.x;
  }
  above = false;
  if (d.y > 0) {
    grounded = false;
    const float hit = Cast(world, centre, {0, 1}, halfSize.y + d.y, kSolid, 0);
    if (hit >= 0) {
      d.y = std::fmax(0.f, hit - halfSize.y - kSkin);
      above = true;
    }
  } else {
    // Down (or resting): one-way tops hold it only from above, and a ray
    // starting inside a shape does not see it, so rising through a ledge
    // and falling back onto it both work.
    const float reach = std::fmax(-d.y, kGroundProbe);
    const float hit = Cast(world, centre, {0, -1}, halfSize.y + reach, kSolid | kOneWay, kOneWay);
    grounded = hit >= 0;
    if (grounded) d.y = -std::fmin(-d.y, std::fmax(0.f, hit - halfSize.y - kSkin));
  }
  object.SetPosition({at.x + d.x, at.y + d.y, at.z});
}
