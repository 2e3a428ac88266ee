// A headless engine with helpers to build collider objects, and a behaviour
// that logs the trigger contacts its object receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/core/test_engine.h"

namespace eng::test {

/// Logs "Self+Other" on enter, "Self=Other" on stay, "Self-Other" on exit.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& o) override { Write("+", o); }
  void OnTriggerStay(Collider& o) override { Write("=", o); }
  void OnTriggerExit(Collider& o) override { Write("-", o); }

 private:
  void Write(const char* kind, Collider& o) { log->push_back(gameObject().name() + kind + o.object().name()); }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // before the engine: teardown still writes exits
  Engine engine{HeadlessConfig()};

  Scene& scene() { return engine.activeScene(); }
  PhysicsWorld& world() { return engine.physics(); }

  struct Spec {
    Vec2 position{};
    Vec2 size{1, 1};
    int layer = 0;
    bool trigger = false;
    bool body = false;
    bool logged = false;
  };
  /// An object with a ContactLog (when logged) and a BoxCollider.
  GameObject* Box(const std::string& name, const Spec& s) {
    GameObject* o = scene().CreateObject(name);
    o->SetLayer(s.layer);
    o->SetLocalPosition({s.position.x, s.position.y, 0});
    if (s.logged) o->AddBehaviour<ContactLog>()->log = &log;
    auto* box = o->AddBehaviour<BoxCollider>();
    box->SetSize(s.size);
    box->SetTrigger(s.trigger);
    if (s.body) o->AddBehaviour<KinematicBody>();
    return o;
  }
  GameObject* Tile(Vec2 center, int layer = 0) { return Box("Tile", {.position = center, .layer = layer}); }

  /// Entries of the log that equal `entry`.
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

}  // namespace eng::test
