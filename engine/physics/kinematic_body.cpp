// The body marker's registration with the physics world.
#include "engine/physics/kinematic_body.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/physics_world.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(KinematicBody)

void KinematicBody::Awake() { engine().physics().BodiesChanged(gameObject()); }
void KinematicBody::OnDestroy() { engine().physics().BodiesChanged(gameObject(), this); }

}  // namespace eng
