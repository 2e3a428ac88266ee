// The autopilot's boss fight (see the header).
#include "game/autopilot/boss_tactic.h"

#include "enemies/dragon.h"

namespace autopilot {

bool ReadBoss(const Enemy& enemy, Foe& foe, WorldView& world) {
  const auto* boss = dynamic_cast<const Dragon*>(&enemy);
  if (!boss || !boss->running || boss->died) return false;
  foe.stompable = true;
  foe.sideHarmless = false;
  foe.leavesShell = false;
  foe.staysAfterStomp = true;
  world.fight = true;
  // Straight over its back: the plans come down on it from there.
  world.fightX = foe.box.center().x;
  return true;
}

void EndFightView(WorldView& world) {
  if (world.fight) world.goal = WorldView{}.goal;
}

}  // namespace autopilot
