// GroundMover: moves a small loose object (a coin or heart flying out of a
// brick, a level star hopping, a piece of brick debris) by a displacement,
// stopped by solid ground, walls and ceilings and landing on one-way tops.
// It casts two rays a move and is not a physics body, so hundreds of resting
// coins cost nothing in the physics step; a character controller would make
// each one a body.
#pragma once

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

struct GroundMover {
  /// Half the size of the moving box around the object's position, units.
  eng::Vec2 halfSize{0.25f, 0.25f};
  /// The last move ended standing on something.
  bool grounded = false;
  /// The last move was stopped by a ceiling.
  bool above = false;

  /// Moves `object` by `delta` (world units): x first, then y.
  void Move(eng::GameObject& object, eng::Vec2 delta);
};
