// Data-holding stand-ins for the behaviours of objects the map generator
// places and configures (the flying and swimming enemies). Each keeps
// exactly what the generator hands it (its Init values and fields) so the
// placements can be checked and drawn; the behaviour itself (movement,
// contacts) comes with the object's own subsystem, which replaces these.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"

/// Patrols between two points (the bee).
class EnemyFly : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyFly, BaseBehaviour)
 public:
  std::vector<eng::Vec3> points;  ///< world positions, as given to Init
  static void DescribeFields(eng::FieldList<EnemyFly>& f);
  void Init(std::vector<eng::Vec3> patrol) { points = std::move(patrol); }
};

/// The hanging spider, moving between its top and bottom point.
class EnemyNhen : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyNhen, BaseBehaviour)
 public:
  std::vector<eng::Vec3> points;
  static void DescribeFields(eng::FieldList<EnemyNhen>& f);
  void Init(std::vector<eng::Vec3> path) { points = std::move(path); }
};

/// The electric fish, moving between two points.
class EnemyFlyCa : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyFlyCa, BaseBehaviour)
 public:
  std::vector<eng::Vec3> moveStepPos;
  static void DescribeFields(eng::FieldList<EnemyFlyCa>& f);
};
