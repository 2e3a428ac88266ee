// The autopilot's way with a boss. While an awake boss is in reach the flag
// waits: the plans end over it and as high as they can (a ledge above its
// patrol is out of its reach and its fire's), come down on its back whenever
// they can (each stomp leaves it there, to be stomped again after the
// rebound), and keep clear of its flanks, its fireballs and, while it
// breathes in, the lane in front of its mouths. The hero's look behind widens
// while the fight lasts, so a boss patrolling past him stays in sight.
#pragma once

#include "game/autopilot/planner.h"

class Enemy;

namespace autopilot {

/// How far behind the hero the level is read while a fight lasts (units).
inline constexpr float kFightLookBehind = 12;

/// Marks `foe` (read from `enemy`) as a boss and `world` as a fight when
/// `enemy` is an awake boss. False when it is not one.
bool ReadBoss(const Enemy& enemy, Foe& foe, WorldView& world);

/// After the whole view is read: in a fight the flag is out of the plans' reach.
void EndFightView(WorldView& world);

}  // namespace autopilot
