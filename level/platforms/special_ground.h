// Special ground: three small zones the hero meets by touching them. Ice
// makes him slide (its picture is the terrain's, so its own stays hidden), a
// cling wall lets him hang on and jump off (an editor mark, hidden in play),
// and a trampoline throws him up and bounces its spring.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class IcePlatform : public BaseBehaviour {
  GAME_BEHAVIOUR(IcePlatform, BaseBehaviour)
 public:
  static void DescribeFields(eng::FieldList<IcePlatform>&) {}
  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class ClingWall : public BaseBehaviour {
  GAME_BEHAVIOUR(ClingWall, BaseBehaviour)
 public:
  eng::ObjectRef renderer;  ///< the mark's picture; "" is this object
  static void DescribeFields(eng::FieldList<ClingWall>& f);
  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class Trampoline : public BaseBehaviour {
  GAME_BEHAVIOUR(Trampoline, BaseBehaviour)
 public:
  float forceVelocityY = 30;  ///< the throw, units/s upward
  static void DescribeFields(eng::FieldList<Trampoline>& f);
  void OnTriggerEnter(eng::Collider& other) override;
};
