#include "engine/physics/physics_world.h"

namespace eng {
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step() {}
}  // namespace eng
