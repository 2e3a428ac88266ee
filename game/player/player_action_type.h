// PlayerActionType: what a scripted-action zone makes the hero do while it is
// inside. Stored in level data, so the values are fixed.
#pragma once

enum class PlayerActionType {
  RUN = 0,         ///< run right at top speed, falling under gravity
  JUMP = 1,        ///< a jump of velocityY x forceJump, then ballistic
  MOVE_RIGHT = 2,  ///< glide right at top speed, no gravity
  MOVE_LEFT = 3,   ///< glide left at top speed, no gravity
};
