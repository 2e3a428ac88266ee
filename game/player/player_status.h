// The hero's running status in three small records: the jump and the fall
// that follows it, what the hero is in or against (walls, water, ice, ladders,
// scripted zones), and the power-ups. The members keep the names that other
// code and the tests read them by.
#pragma once

#include <cstdint>

/// The jump in progress and the fall after it. Times are wall-clock
/// milliseconds, the way the contact windows measure them.
struct PlayerJump {
  float jumpVelocityY = 0;       ///< jump speed of the current jump, units/s
  bool isJump = false;           ///< a jump started and has not landed yet
  bool isTouchJump = false;      ///< jump or swim button still held since the jump or stroke began
  bool isFall = false;           ///< moving down and not landed yet
  int64_t timeStartFall = 0;     ///< ms: when the fall began
  int64_t lastTimeInGround = 0;  ///< ms: the last landing after a fall
  float lastPosYInGround = 0;    ///< y of the last frame on the ground
  int numFrameUpSpeedJump = 0;   ///< physics steps the held jump has lasted
};

/// What the hero is in or against, as the world objects report it.
struct PlayerSurroundings {
  int numCling = 0;              ///< cling-wall zones touched
  bool clingInLeft = false;      ///< the wall of the last zone entered is on the left
  bool inSea = false;
  bool inHeadSea = false;        ///< a swim stroke lifts at the jump speed instead of the stroke speed
  bool inIce = false;            ///< the ice run-up and brake apply
  bool inLadder = false;
  int numPlayerActionRun = 0;    ///< scripted-action zones the hero is inside; they move it
};

/// The power-ups, all off at creation.
struct PlayerPowerUps {
  bool isBig = false;            ///< survives one hit; breaks bricks
  bool isBullet = false;         ///< the fire button shoots
  bool isStar = false;           ///< enemies die on contact, hazards do not hurt
  bool isNotDie = false;         ///< hits are ignored
  bool isMagnet = false;
};
