// What the shooting enemies throw, for the autopilot: each piece hurts on
// touch and is dodged as a moving hazard (its speed read between frames).
#pragma once

namespace eng {
class GameObject;
}

namespace autopilot {

/// A hammer, dart, snowball, cannonball or lava rock still in flight.
bool IsThrownPiece(const eng::GameObject& o);

}  // namespace autopilot
