// Finding the rider behind a collider (see platform_rider.h).
#include "level/platforms/platform_rider.h"

#include "engine/physics/collider.h"
#include "foundation/tags_and_layers.h"

namespace platforms {

PlatformRider* RiderOf(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  return o.CompareTag(Tag::PLAYER) ? o.GetBehaviourInParent<PlatformRider>() : nullptr;
}

}  // namespace platforms
