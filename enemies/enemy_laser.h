// EnemyLaser: an emitter that switches its beam on for a while and off for
// a while, after a start delay of its own so that neighbours run out of
// step. The beam object carries the hazard that hurts the hero.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class EnemyLaser : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyLaser, BaseBehaviour)
 public:
  /// The beam sounds only for a hero closer than this along x (units).
  static constexpr float kHearingRange = 20;

  eng::ObjectRef tiaLaser;  ///< the beam
  eng::ObjectRef animator;  ///< the object with the SpriteAnimator; "" is this one
  float period = 3;         ///< s off between beams
  float timeAttack = 2;     ///< s the beam stays on
  float delay = 0;          ///< s before the first cycle
  bool isDelay = true;
  bool isAttack = false;
  float time = 0;

  static void DescribeFields(eng::FieldList<EnemyLaser>& f);
  void Start() override;
  void Update() override;

 private:
  void Show(bool beam);
};
