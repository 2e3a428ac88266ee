// What the shooting enemies throw, for the autopilot: each piece hurts on
// touch and is dodged as a moving hazard (its speed read between frames).
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/autopilot/planner.h"

class Enemy;

namespace eng {
class GameObject;
}

namespace autopilot {

/// A hammer, dart, snowball, cannonball or lava rock still in flight.
bool IsThrownPiece(const eng::GameObject& o);

/// A volcano throws its rock up out of the crater at a speed drawn anew each
/// time, so the rock cannot be dodged once it flies: the room over the crater
/// is kept clear for a moment around the next throw instead. Adds that room
/// to `hazards` when `enemy` is a volcano.
void AddCraterBurst(const Enemy& enemy, std::vector<Hazard>& hazards);

/// A crusher waiting up high drops all at once when its wait is over: the
/// room under it is kept clear from just before then. Adds that room to
/// `hazards` when `enemy` is a crusher that hangs up; `box` is its collider.
void AddCrusherDrop(const Enemy& enemy, const eng::Aabb& box, std::vector<Hazard>& hazards);

}  // namespace autopilot
