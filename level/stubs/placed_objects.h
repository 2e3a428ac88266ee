// Data-holding stand-ins for the behaviours of objects the map generator
// places and configures (the boss, ladders). Each keeps
// exactly what the generator hands it (its Init values and fields) so the
// placements can be checked and drawn; the behaviour itself (movement,
// contacts) comes with the object's own subsystem, which replaces these.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"

/// The dragon boss, moving between two points.
class Dragon : public BaseBehaviour {
  GAME_BEHAVIOUR(Dragon, BaseBehaviour)
 public:
  std::vector<eng::Vec3> points;
  static void DescribeFields(eng::FieldList<Dragon>& f);
  void Init(std::vector<eng::Vec3> path) { points = std::move(path); }
};

/// A platform that moves along a path or falls when stepped on.
class Ladder : public BaseBehaviour {
  GAME_BEHAVIOUR(Ladder, BaseBehaviour)
 public:
  enum class LadderType { NON = 0, FALL = 1, MOVE_STEP = 2, MOVE_STEP_LOOP = 3, SEESAW = 4, MOVE_FORWARD = 5 };
  eng::Vec3 velocity{2, 2, 0};  ///< path speed is its length, units/s
  LadderType ladderType = LadderType::NON;
  std::vector<eng::Vec2> moveStepPos;  ///< path points, world positions
  static void DescribeFields(eng::FieldList<Ladder>& f);
  /// For FALL the velocity becomes zero; stores the type and the path.
  void Init(LadderType type, std::vector<eng::Vec2> path);
};
