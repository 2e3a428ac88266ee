// Behaviour: a component attached to a GameObject, with the lifecycle every
// game object relies on:
//   Awake (created) -> OnEnable -> Start (before its first tick) ->
//   Update (frame) / FixedUpdate (physics step) / LateUpdate ->
//   OnDisable -> OnDestroy (deferred to the end of the frame).
// Trigger contacts arrive after each physics step as OnTriggerEnter/Stay/Exit.
// Each concrete type declares itself with ENGINE_BEHAVIOUR and its data fields
// once in DescribeFields, so templates can set them and tests can read them.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace eng {

class Collider;
class Routine;
struct RoutineId;

class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& type() const { return StaticType(); }
  static void DescribeFields(FieldList<Behaviour>&) {}

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const { return object_->engine(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a timed routine owned by this behaviour. It runs at once up to its
  /// first wait; it stops when the behaviour is destroyed or its object is
  /// deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  const LifeToken& lifeToken() const { return life_; }

  // --- lifecycle hooks -----------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class BehaviourRunner;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  long runnerSlot_ = -1;  // index in BehaviourRunner while enabled
  long startSlot_ = -1;   // index in BehaviourRunner's pending starts
  LifeToken life_;
};

/// Declares a behaviour type in its class body (first line). The matching
/// ENGINE_DEFINE_BEHAVIOUR(Type) goes in the .cpp. Define
/// `static void DescribeFields(eng::FieldList<Type>&)` to list data fields.
#define ENGINE_BEHAVIOUR(Type, Base)                          \
 public:                                                      \
  using BaseType = Base;                                      \
  static const ::eng::TypeInfo& StaticType();                 \
  const ::eng::TypeInfo& type() const override;               \
                                                              \
 private:

}  // namespace eng
