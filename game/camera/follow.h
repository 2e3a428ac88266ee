// Follow: keeps an object at the offset from its target it had at creation
// (a HUD marker over the hero, a light on the camera).
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class Follow : public BaseBehaviour {
  GAME_BEHAVIOUR(Follow, BaseBehaviour)
 public:
  eng::ObjectRef target;
  eng::Vec3 offset{};  ///< own position minus the target's, recorded at creation

  static void DescribeFields(eng::FieldList<Follow>& f);
  /// Follows `obj` from now on at the current offset.
  void SetTarget(eng::GameObject* obj);

  void LateUpdate() override;

 protected:
  void OnCreate() override;
};
