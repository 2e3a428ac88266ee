// StarPos: the marker the map generator puts where a level star belongs.
// For its first 2 s it looks for what overlaps it: a brick gets the star to
// hold, an enemy gets it to carry, and the marker goes. Otherwise it then
// shows its own star in place, unless that star's id was already collected
// in this attempt, and goes.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class StarPos : public BaseBehaviour {
  GAME_BEHAVIOUR(StarPos, BaseBehaviour)
 public:
  /// Its star, a hidden child until the marker lets it go.
  eng::ObjectRef star;
  /// trunc(y) + trunc(x) * 1000 of its place.
  int id = 0;

  /// How long it looks for a brick or an enemy to hand its star to, s.
  static constexpr float kLookSeconds = 2;
  /// How near a brick and an enemy must be, units.
  static constexpr float kBrickReach = 0.5f;
  static constexpr float kEnemyReach = 1.2f;

  static void DescribeFields(eng::FieldList<StarPos>& f);
  /// A marker's id for its place.
  static int IdAt(eng::Vec3 position);

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override { Look(other); }
  void OnTriggerStay(eng::Collider& other) override { Look(other); }

 private:
  void Look(eng::Collider& other);
  eng::Routine ReleaseRoutine();
  bool handedOver_ = false;
};
