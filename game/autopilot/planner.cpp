// Candidate plans, their evaluation through the hero model, and the choice.
#include "game/autopilot/planner.h"

#include <algorithm>
#include <cmath>

namespace autopilot {
namespace {

/// Hazards are given this much room at their sides and above and below them
/// (world units): less vertically, so a hazard hanging just over the hero's
/// head can be walked under.
constexpr float kHazardMarginX = 0.15f;
constexpr float kHazardMarginY = 0.05f;
/// Moving hazards are carried along at most this long (s): past it their path
/// is too uncertain to follow in a straight line.
constexpr float kHazardPredictSeconds = 1.0f;
/// A jump must get this much further than a run to be worth it (units).
constexpr float kJumpCost = 0.4f;
/// Reaching the flag outweighs any distance.
constexpr float kGoalBonus = 1000;
/// A stomp is worth this much distance (units): enough to prefer landing on
/// an enemy to jumping over it, never a reason to hang back.
constexpr float kStompBonus = 0.5f;
/// A hero's feet this close to a moving platform's top ride on it (world units).
constexpr float kCarryTouch = 0.05f;
/// Trigger boxes closer than this touch (world units), as the engine counts them.
constexpr float kContactMargin = 0.01f;
/// In a boss fight a stomp outweighs any placing (units), and every unit of
/// height counts as this many units of distance.
constexpr float kFightStompBonus = 30;
constexpr float kFightHeightWorth = 2;
/// A boss stomped is met again no sooner than this (frames): the rebound
/// carries the hero off its back first.
constexpr int kRearmFrames = 20;

bool Touches(const eng::Aabb& hero, const Hazard& h, float t) {
  const float dt = std::min(t, kHazardPredictSeconds);
  const eng::Vec2 shift = h.velocity * dt;
  return hero.min.x < h.box.max.x + shift.x + kHazardMarginX && hero.max.x > h.box.min.x + shift.x - kHazardMarginX &&
         hero.min.y < h.box.max.y + shift.y + kHazardMarginY && hero.max.y > h.box.min.y + shift.y - kHazardMarginY;
}

/// A foe's box `t` seconds on, carried along as a hazard is, grown by `mx`, `my`.
eng::Aabb FoeBox(const Foe& f, float t, float mx, float my) {
  const eng::Vec2 shift = f.velocity * std::min(t, kHazardPredictSeconds);
  return {{f.box.min.x + shift.x - mx, f.box.min.y + shift.y - my}, {f.box.max.x + shift.x + mx, f.box.max.y + shift.y + my}};
}

bool Overlap(const eng::Aabb& a, const eng::Aabb& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

/// A jump costs a little only when it would start one: in the air the
/// plans differ only in how long the keys stay down.
float Score(const HeroState& start, const Plan& plan, const Outcome& o, const WorldView& world) {
  const float placing = world.fight ? o.endY * kFightHeightWorth - std::fabs(o.endX - world.fightX) : o.endX;
  return placing + (o.reachesGoal ? kGoalBonus : 0) - (plan.jumps() && start.grounded ? kJumpCost : 0) +
         (world.fight ? kFightStompBonus : kStompBonus) * static_cast<float>(o.stomps);
}

std::vector<Plan> Candidates(const HeroState& start, const WorldView& world) {
  std::vector<Plan> plans;
  for (int k : {0, 6, 15, 30, 50, kHorizonFrames}) plans.push_back({.rightUntil = k});
  for (int k : {10, 25}) plans.push_back({.leftUntil = k});
  // A boss turns on its way back: a long run away is sometimes the only way out.
  if (world.fight)
    for (int k : {50, kHorizonFrames}) plans.push_back({.leftUntil = k});
  if (!start.grounded) {
    // In the air: keep the jump key down a while longer, or not.
    if (start.jumpHeldBefore)
      for (int hold : {4, 12, 40})
        for (int right : {0, 10, 25, kHorizonFrames})
          plans.push_back({.rightUntil = right, .jumpFrom = 0, .jumpUntil = hold});
    return plans;
  }
  // A jump needs the key up for a frame first when it is held now.
  const int press = start.jumpHeldBefore ? 1 : 0;
  for (int hold : {2, 8, 16, 40})
    for (int right : {0, 15, 30, 45, kHorizonFrames})
      plans.push_back({.rightUntil = right, .jumpFrom = press, .jumpUntil = press + hold});
  for (int late : {6, 12})
    for (int hold : {16, 40}) plans.push_back({.rightUntil = kHorizonFrames, .jumpFrom = press, .jumpUntil = press + hold, .rightFrom = late});
  if (world.fight)
    for (int hold : {8, 16, 40})
      for (int left : {15, 30, kHorizonFrames})
        plans.push_back({.rightUntil = 0, .leftUntil = left, .jumpFrom = press, .jumpUntil = press + hold});
  return plans;
}

}  // namespace

FrameKeys Plan::At(int frame) const {
  FrameKeys k;
  k.right = frame >= rightFrom && frame < rightUntil;
  k.left = frame >= rightUntil && frame < leftUntil;
  k.jump = jumpFrom >= 0 && frame >= jumpFrom && frame < jumpUntil;
  return k;
}

Plan Plan::Shifted(int frames) const {
  Plan p = *this;
  p.rightUntil = std::max(0, rightUntil - frames);
  p.rightFrom = std::max(0, rightFrom - frames);
  p.leftUntil = std::max(0, leftUntil - frames);
  if (jumpFrom >= 0) {
    // A hold that began earlier goes on from frame 0.
    p.jumpFrom = std::max(0, jumpFrom - frames);
    p.jumpUntil = jumpUntil - frames;
    if (p.jumpUntil <= 0) p.jumpFrom = p.jumpUntil = -1;
  }
  return p;
}

Outcome Evaluate(const HeroState& start, const Plan& plan, const HeroTuning& tuning, const WorldView& world,
                 int horizon) {
  HeroState s = start;
  Outcome o;
  // Foes met so far: a stomped one is out of the way, or leaves its shell.
  std::vector<bool> gone(world.foes.size(), false);
  std::vector<int> armedFrom(world.foes.size(), 0);
  std::vector<Hazard> shells;
  // Moving platforms travel on in a copy of the solids, as far as hazards
  // are carried along; a hero standing on one goes with it.
  const bool platformsMove = std::any_of(world.solids.begin(), world.solids.end(), [](const SolidBox& b) {
    return b.velocity.x != 0 || b.velocity.y != 0;
  });
  std::vector<SolidBox> moved;
  if (platformsMove) moved = world.solids;
  const std::vector<SolidBox>& solids = platformsMove ? moved : world.solids;
  for (int f = 0; f < horizon; ++f) {
    if (platformsMove && f * tuning.frameSeconds < kHazardPredictSeconds) {
      for (SolidBox& b : moved) {
        if (b.velocity.x == 0 && b.velocity.y == 0) continue;
        const eng::Vec2 d = b.velocity * tuning.frameSeconds;
        const bool onIt = s.grounded && std::abs(s.box.min.y - b.box.max.y) < kCarryTouch &&
                          s.box.min.x < b.box.max.x && s.box.max.x > b.box.min.x;
        b.box.min += d;
        b.box.max += d;
        if (onIt) {
          s.box.min += d;
          s.box.max += d;
        }
      }
    }
    StepHero(s, plan.At(f), tuning, solids);
    const float t = (f + 1) * tuning.frameSeconds;
    if (s.box.max.y < world.killY) return o;
    for (const Hazard& h : world.hazards)
      if (Touches(s.box, h, t)) return o;
    for (const Hazard& h : shells)
      if (Touches(s.box, h, t)) return o;
    for (size_t k = 0; k < world.foes.size(); ++k) {
      if (gone[k] || f < armedFrom[k]) continue;
      const Foe& foe = world.foes[k];
      // Near it and not coming down, the hero would be hit (or worse, it
      // might land beside it and walk in): keep the hazards' room.
      if (!s.falling && !foe.sideHarmless && Overlap(s.box, FoeBox(foe, t, kHazardMarginX, kHazardMarginY))) return o;
      if (!Overlap(s.box, FoeBox(foe, t, kContactMargin, kContactMargin))) continue;
      if (!s.falling) continue;  // a harmless side touch
      if (!foe.stompable) return o;
      if (foe.staysAfterStomp) armedFrom[k] = f + kRearmFrames;
      else gone[k] = true;
      if (foe.leavesShell) shells.push_back({FoeBox(foe, t, 0, 0), {}});
      s.stompPending = true;
      ++o.stomps;
    }
    o.framesSurvived = f + 1;
    if (s.box.Overlaps(world.goal)) {
      o.reachesGoal = true;
      break;
    }
  }
  o.endX = s.box.center().x;
  o.endY = s.box.min.y;
  o.safe = o.reachesGoal || s.grounded;
  return o;
}

Plan ChoosePlan(const HeroState& start, const Plan* current, const HeroTuning& tuning, const WorldView& world) {
  std::vector<Plan> plans = Candidates(start, world);
  if (current) plans.insert(plans.begin(), *current);
  const Plan* best = nullptr;
  float bestScore = -1e30f;
  const Plan* longest = &plans.front();
  int longestFrames = -1;
  for (const Plan& p : plans) {
    const Outcome o = Evaluate(start, p, tuning, world);
    if (o.safe && Score(start, p, o, world) > bestScore + 1e-3f) {
      best = &p;
      bestScore = Score(start, p, o, world);
    }
    if (o.framesSurvived > longestFrames) {
      longest = &p;
      longestFrames = o.framesSurvived;
    }
  }
  return best ? *best : *longest;
}

}  // namespace autopilot
