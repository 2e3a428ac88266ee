// Behaviour types of the physics module, for templates.
#include "engine/core/type_registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"

namespace eng {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Register<Collider>();
  registry.Register<BoxCollider>();
  registry.Register<CircleCollider>();
  registry.Register<KinematicBody>();
  registry.Register<CharacterController>();
}

}  // namespace eng
