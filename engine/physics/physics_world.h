// The physics world: colliders, trigger pairs and ray casts. (Filled in by
// the physics module.)
#pragma once

namespace eng {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  /// One fixed step: updates moved colliders, finds trigger pairs and delivers
  /// begin, stay and end to the behaviours of both objects.
  void Step();

 private:
  Engine& engine_;
};

}  // namespace eng
