// The autopilot's boss fight (see the header).
#include "game/autopilot/boss_tactic.h"

#include <algorithm>
#include <cmath>

#include "enemies/dragon.h"
#include "engine/core/game_object.h"

namespace autopilot {
namespace {
/// The lane a volley fills: this far ahead of the mouths, this high about them (units).
constexpr float kLaneLength = 9;
constexpr float kLaneHalfHeight = 0.3f;
}  // namespace

bool ReadBoss(const Enemy& enemy, Foe& foe, WorldView& world) {
  const auto* boss = dynamic_cast<const Dragon*>(&enemy);
  if (!boss || !boss->running || boss->died) return false;
  // Breathing in, it is about to fill the lane in front of its mouths: keep
  // out of it until the volley is out (the fireballs are hazards of their own).
  if (boss->breathing()) {
    eng::Aabb lane{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const eng::ObjectRef& ref : boss->bulletPosList) {
      const eng::GameObject* mouth = ref.get();
      if (!mouth) continue;
      const eng::Vec3 m = mouth->position();
      lane.min = {std::min(lane.min.x, m.x), std::min(lane.min.y, m.y - kLaneHalfHeight)};
      lane.max = {std::max(lane.max.x, m.x), std::max(lane.max.y, m.y + kLaneHalfHeight)};
    }
    if (lane.min.x <= lane.max.x) {
      if (boss->direct > 0) lane.max.x += kLaneLength;
      else lane.min.x -= kLaneLength;
      world.hazards.push_back({lane, {}});
    }
  }
  foe.stompable = true;
  foe.sideHarmless = false;
  foe.leavesShell = false;
  foe.staysAfterStomp = true;
  world.fight = true;
  // Over it: the plans come down on its back from there.
  world.fightX = foe.box.center().x;
  return true;
}

void EndFightView(WorldView& world) {
  if (world.fight) world.goal = WorldView{}.goal;
}

}  // namespace autopilot
