// The autopilot in water: it heads for the far side just under the surface,
// and keeps clear of what swims there. Every foe and hazard near the hero is
// carried along at its current speed for a short look-ahead; when one would
// meet the hero, he holds back (or backs off when it is close) and moves away
// from it upward or downward, and goes on once the way is clear.
#pragma once

#include <optional>
#include <vector>

#include "game/autopilot/planner.h"

namespace autopilot {

struct SwimSituation {
  eng::Aabb hero;              ///< the hero's box now
  eng::Vec2 heroVelocity;      ///< units/s
  float surface = 0;           ///< top of the water the hero is in (world y)
  bool wallAhead = false;      ///< a wall in front at the hero's height
  bool strokeHeld = false;     ///< the stroke key is down now
  std::vector<Hazard> threats; ///< foes and hazards around, with their speeds
  /// Something to fetch under water (a star): swum to instead of the far side.
  std::optional<eng::Aabb> target;
};

/// How deep the hero's centre stays under the surface when nothing is near.
constexpr float kSwimDepth = 0.8f;

/// The keys for the next frame.
FrameKeys SwimKeys(const SwimSituation& s);

}  // namespace autopilot
