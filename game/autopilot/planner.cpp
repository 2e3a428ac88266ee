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
/// A piece takes a standing hero whose feet are this close above or below
/// its top (world units), as its trigger does.
constexpr float kBoardReach = 0.4f;
/// Touching the target outweighs any distance; short of it each unit of
/// distance left counts this much.
constexpr float kTargetBonus = 2000;
constexpr float kTargetWeight = 10;
/// A target fetched only by a second plan scores this much less.
constexpr float kPairCost = 1;
/// Trigger boxes closer than this touch (world units), as the engine counts them.
constexpr float kContactMargin = 0.01f;
/// In a boss fight a stomp outweighs any placing (units), and every unit of
/// height counts as this many units of distance.
constexpr float kFightStompBonus = 30;
constexpr float kFightHeightWorth = 2;
/// A boss stomped is met again no sooner than this (frames): the rebound
/// carries the hero off its back first.
constexpr int kRearmFrames = 20;

/// A route followed in the look-ahead: where its piece is and where it heads.
struct RouteState {
  eng::Vec2 at;
  int target;
  int direct;
  eng::Vec2 from;
  double elapsed;
  float duration;
  bool stopped = false;
};

RouteState Begin(const Route& r) { return {r.at, r.target, r.direct, r.legFrom, r.legElapsed, r.legDuration}; }

/// Moves `r` on by one frame of `seconds` along `route`, turning at its
/// stops as the ladder does; returns how far the piece went. A leg ends when
/// its time is up, and the next starts in the frame after, as the ladder's
/// next movement waits a frame.
eng::Vec2 Advance(const Route& route, RouteState& r, float seconds) {
  if (r.stopped || r.duration <= 0) return {};
  const eng::Vec2 start = r.at;
  const eng::Vec2 to = route.points[static_cast<size_t>(r.target)];
  r.elapsed += seconds;
  if (r.elapsed < r.duration) {
    r.at = r.from + (to - r.from) * static_cast<float>(r.elapsed / r.duration);
    return r.at - start;
  }
  r.at = to;
  const int count = static_cast<int>(route.points.size());
  int next = r.target + r.direct;
  switch (route.kind) {
    case Route::Kind::BackAndForth:
      next = std::clamp(next, 0, count - 1);
      if (next == count - 1) r.direct = -1;
      if (next == 0) r.direct = 1;
      break;
    case Route::Kind::Loop:
      if (next >= count) next = 0;
      if (next < 0) next = count - 1;
      break;
    case Route::Kind::Once:
      if (next >= count || next < 0) r.stopped = true;
      break;
  }
  if (!r.stopped) {
    const eng::Vec2 d = route.points[static_cast<size_t>(next)] - to;
    r.target = next;
    r.from = to;
    r.elapsed = 0;
    r.duration = route.speed > 0 ? std::sqrt(d.x * d.x + d.y * d.y) / route.speed : 0;
  }
  return r.at - start;
}

}  // namespace

eng::Vec2 RouteAfter(const Route& route, int frames, float frameSeconds) {
  RouteState state = Begin(route);
  for (int f = 0; f < frames; ++f) Advance(route, state, frameSeconds);
  return state.at;
}

namespace {

/// `world` as the look-ahead sees it `frames` frames on: pieces further
/// along their routes, and what moves carried as far as it is followed.
WorldView Later(const WorldView& world, int frames, const HeroTuning& tuning) {
  WorldView later = world;
  const float seconds = static_cast<float>(frames) * tuning.frameSeconds;
  const float carried = std::min(seconds, kHazardPredictSeconds);
  for (Route& r : later.routes) {
    RouteState state = Begin(r);
    eng::Vec2 moved{};
    for (int f = 0; f < frames; ++f) moved += Advance(r, state, tuning.frameSeconds);
    r.at = state.at;
    r.target = state.target;
    r.direct = state.direct;
    r.legFrom = state.from;
    r.legElapsed = state.elapsed;
    r.legDuration = state.stopped ? 0 : state.duration;
    later.solids[r.solid].box.min += moved;
    later.solids[r.solid].box.max += moved;
  }
  const auto shift = [&](eng::Aabb& box, eng::Vec2& velocity, float fall) {
    eng::Vec2 d = velocity * carried;
    d.y += 0.5f * fall * carried * carried;
    box.min += d;
    box.max += d;
    velocity = {};
  };
  for (SolidBox& b : later.solids) shift(b.box, b.velocity, 0);
  for (Hazard& h : later.hazards) {
    shift(h.box, h.velocity, h.fall);
    h.fall = 0;
    h.from -= seconds;
    h.until -= seconds;
  }
  for (Foe& foe : later.foes) shift(foe.box, foe.velocity, 0);
  return later;
}

bool Touches(const eng::Aabb& hero, const Hazard& h, float t) {
  if (t < h.from || t > h.until) return false;
  const float dt = std::min(t, kHazardPredictSeconds);
  eng::Vec2 shift = h.velocity * dt;
  shift.y += 0.5f * h.fall * dt * dt;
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
  if (world.target) {
    // Sooner is better; short of it, nearer at the end.
    return o.touchesTarget ? kTargetBonus - static_cast<float>(o.targetFrame) * 0.01f
                           : -kTargetWeight * o.targetGap + 0.01f * o.endX;
  }
  const float placing = world.fight ? o.endY * kFightHeightWorth - std::fabs(o.endX - world.fightX) : o.endX;
  return placing + (o.reachesGoal ? kGoalBonus : 0) - (plan.jumps() && start.grounded ? kJumpCost : 0) +
         (world.fight ? kFightStompBonus : kStompBonus) * static_cast<float>(o.stomps);
}

/// The same motion state, to the bit.
bool Same(const HeroState& a, const HeroState& b) {
  return a.box.min.x == b.box.min.x && a.box.min.y == b.box.min.y && a.box.max.x == b.box.max.x &&
         a.box.max.y == b.box.max.y && a.velocity.x == b.velocity.x && a.velocity.y == b.velocity.y &&
         a.grounded == b.grounded && a.touchJump == b.touchJump && a.liftSteps == b.liftSteps &&
         a.jumpVelocity == b.jumpVelocity && a.jumpHeldBefore == b.jumpHeldBefore &&
         a.releasePending == b.releasePending && a.falling == b.falling && a.stompPending == b.stompPending &&
         a.springPending == b.springPending && a.time == b.time && a.fixedTime == b.fixedTime;
}

/// Gap between two boxes (0 when they touch).
float Gap(const eng::Aabb& a, const eng::Aabb& b) {
  const float dx = std::max({0.f, b.min.x - a.max.x, a.min.x - b.max.x});
  const float dy = std::max({0.f, b.min.y - a.max.y, a.min.y - b.max.y});
  return std::sqrt(dx * dx + dy * dy);
}

std::vector<Plan> Candidates(const HeroState& start, const WorldView& world) {
  const bool fetching = world.target.has_value();
  std::vector<Plan> plans;
  if (fetching) {
    // Something to fetch may lie behind or above: jumps to the left too.
    const int press = start.jumpHeldBefore ? 1 : 0;
    for (int hold : {8, 16, 40})
      for (int left : {15, 30, kHorizonFrames}) plans.push_back({.leftUntil = left, .jumpFrom = press, .jumpUntil = press + hold});
    for (int k : {50, kHorizonFrames}) plans.push_back({.leftUntil = k});
  }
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
  // Standing on a piece that travels a route.
  bool onLift = false;
  for (const Route& r : world.routes) {
    const eng::Aabb& box = world.solids[r.solid].box;
    onLift = onLift || (std::abs(start.box.min.y - box.max.y) < kCarryTouch && start.box.min.x < box.max.x &&
                        start.box.max.x > box.min.x);
  }
  for (int hold : {2, 8, 16, 40})
    for (int right : {0, 15, 30, 45, kHorizonFrames})
      plans.push_back({.rightUntil = right, .jumpFrom = press, .jumpUntil = press + hold});
  for (int late : {6, 12})
    for (int hold : {16, 40}) plans.push_back({.rightUntil = kHorizonFrames, .jumpFrom = press, .jumpUntil = press + hold, .rightFrom = late});
  if (world.fight)
    for (int hold : {8, 16, 40})
      for (int left : {15, 30, kHorizonFrames})
        plans.push_back({.rightUntil = 0, .leftUntil = left, .jumpFrom = press, .jumpUntil = press + hold});
  // Among moving pieces: a step nearer the edge, or a run up to it and a
  // jump from there when the next piece comes by.
  if (onLift) {
    for (int nudge : {2, 4}) plans.push_back({.rightUntil = nudge});
    for (int late : {8, 16, 24})
      for (int hold : {16, 40})
        plans.push_back({.rightUntil = kHorizonFrames, .jumpFrom = late, .jumpUntil = late + hold});
  }
  // Riding a lift towards something to fetch: wait for it to carry the hero
  // higher, then up and across.
  if (fetching && onLift)
    for (int wait : {10, 20, 30, 45, 60})
      for (int late : {15, 25}) {
        // Looked at long enough to come down and walk a little.
        const int frames = wait + kHorizonFrames;
        plans.push_back({.rightUntil = frames, .jumpFrom = wait, .jumpUntil = wait + 40, .rightFrom = wait + late,
                         .horizon = frames, .tapLeftAt = wait});
        plans.push_back({.rightUntil = wait + late, .leftUntil = frames, .jumpFrom = wait, .jumpUntil = wait + 40,
                         .rightFrom = wait + late, .horizon = frames, .tapLeftAt = wait});
      }
  // Up first and across only near the top: onto a shelf over the hero's
  // head, round its edge from either side.
  if (fetching)
    for (int late : {20, 30}) {
      plans.push_back({.rightUntil = kHorizonFrames, .jumpFrom = press, .jumpUntil = press + 40, .rightFrom = late});
      plans.push_back({.rightUntil = late, .leftUntil = kHorizonFrames, .jumpFrom = press, .jumpUntil = press + 40,
                       .rightFrom = late});
    }
  return plans;
}

/// How far right the hero can get in `frames` frames from speed `v`: the
/// speed grows by at most `speedUp` a frame up to `vcap`.
float RightReach(float v, int frames, float vcap, float speedUp, float dt) {
  const float r = static_cast<float>(frames);
  if (v >= vcap || speedUp <= 0) return r * vcap * dt;
  const float n = std::min(r, std::floor((vcap - v) / speedUp));
  return (n * v + speedUp * n * (n + 1) * 0.5f + (r - n) * vcap) * dt;
}

/// Looks at `plan` for `horizon` frames; with `beat`, gives up (cutShort) as
/// soon as even running flat out for the frames left, taking every stomp and
/// the flag, could not score above it. The bound is generous, so a plan cut
/// short could never have won: the choice is the same as without cutting.
Outcome Play(const HeroState& start, const Plan& plan, const HeroTuning& tuning, const WorldView& world, int horizon,
             const float* beat) {
  HeroState s = start;
  Outcome o;
  // Foes met so far: a stomped one is out of the way, or leaves its shell.
  std::vector<bool> gone(world.foes.size(), false);
  std::vector<int> armedFrom(world.foes.size(), 0);
  std::vector<Hazard> shells;
  // Moving platforms travel on in a copy of the solids, as far as hazards
  // are carried along; a hero standing on one goes with it.
  const bool platformsMove = !world.routes.empty() ||
                             std::any_of(world.solids.begin(), world.solids.end(), [](const SolidBox& box) {
                               return box.velocity.x != 0 || box.velocity.y != 0;
                             });
  std::vector<RouteState> routes;
  routes.reserve(world.routes.size());
  for (const Route& r : world.routes) routes.push_back(Begin(r));
  std::vector<bool> isRoute(world.solids.size(), false);
  std::vector<eng::Vec2> delta(platformsMove ? world.solids.size() : 0);
  for (const Route& r : world.routes) isRoute[r.solid] = true;
  // The moving piece the hero rides (the game makes him its child), -1 for none.
  int riding = -1;
  if (platformsMove && start.grounded)
    for (size_t k = 0; k < world.solids.size() && riding < 0; ++k) {
      const SolidBox& box = world.solids[k];
      if ((box.velocity.x != 0 || box.velocity.y != 0 || isRoute[k]) &&
          std::abs(start.box.min.y - box.box.max.y) < kCarryTouch && start.box.min.x < box.box.max.x &&
          start.box.max.x > box.box.min.x)
        riding = static_cast<int>(k);
    }
  std::vector<bool> inSpring;
  inSpring.reserve(world.springs.size());
  for (const Spring& sp : world.springs) inSpring.push_back(start.box.Overlaps(sp.box));
  // A fight scores by place and height, and a platform carries the hero
  // further than his own run: the cut-off's bound covers neither, so every
  // plan is played out then.
  if (world.fight || platformsMove) beat = nullptr;
  std::vector<SolidBox> moved;
  if (platformsMove) moved = world.solids;
  const std::vector<SolidBox>& solids = platformsMove ? moved : world.solids;
  // The hero's speed never grows past the larger of the cap and where it starts.
  const float vcap = std::max(tuning.maxVelocityX, std::abs(start.velocity.x));
  const float speedUp = std::max(tuning.runUp, tuning.brake);
  const float jumpScore = plan.jumps() && start.grounded ? -kJumpCost : 0.f;
  // Where each foe can be while it is followed, widened by the touch margin.
  std::vector<eng::Aabb> reachable;
  if (beat)
    for (const Foe& foe : world.foes) {
      const eng::Aabb a = FoeBox(foe, 0, kHazardMarginX, kHazardMarginY);
      const eng::Aabb b = FoeBox(foe, kHazardPredictSeconds, kHazardMarginX, kHazardMarginY);
      reachable.push_back({{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                           {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}});
    }
  for (int f = 0; f < horizon; ++f) {
    if (platformsMove && riding < 0 && s.grounded &&
        s.fixedTime + tuning.fixedSeconds <= s.time + tuning.frameSeconds + 1e-6) {
      // The physics step of this frame finds him standing on a piece near
      // enough its top, lifts him onto it and from then on carries him.
      for (size_t k = 0; k < moved.size() && riding < 0; ++k) {
        const SolidBox& box = moved[k];
        if (box.velocity.x == 0 && box.velocity.y == 0 && !isRoute[k]) continue;
        const float below = box.box.max.y - s.box.min.y;
        if (std::abs(below) >= kBoardReach || s.box.min.x >= box.box.max.x || s.box.max.x <= box.box.min.x) continue;
        riding = static_cast<int>(k);
        if (below > 0) {
          s.box.min.y += below;
          s.box.max.y += below;
        }
      }
    }
    const bool wasGrounded = s.grounded;
    const double fixedBefore = s.fixedTime;
    StepHero(s, plan.At(f), tuning, solids);
    if (platformsMove) {
      // Pieces move after the hero, as their tweens run after the frame's
      // ticks, and carry only the hero they have taken. A piece whose route
      // is known is followed all the way; one only seen moving goes on in a
      // straight line for a while.
      if (riding >= 0 && !s.grounded) riding = -1;
      // Whether the physics steps take him in time: the landing may come a
      // frame sooner or later than foreseen, so this frame and the next two
      // must all have a physics step (close calls count as none).
      const bool stepNow = s.fixedTime > fixedBefore;
      double fixedAt = s.fixedTime;
      bool stepsAfter = true;
      for (int n = 1; n <= 2; ++n) {
        if (fixedAt + tuning.fixedSeconds > s.time + n * tuning.frameSeconds - 1e-3) stepsAfter = false;
        while (fixedAt + tuning.fixedSeconds <= s.time + n * tuning.frameSeconds + 1e-6) fixedAt += tuning.fixedSeconds;
      }
      const bool nextHasStep = stepNow && stepsAfter;
      for (size_t k = 0; k < world.routes.size(); ++k)
        delta[world.routes[k].solid] = Advance(world.routes[k], routes[k], tuning.frameSeconds);
      const bool straight = f * tuning.frameSeconds < kHazardPredictSeconds;
      for (size_t k = 0; k < moved.size(); ++k)
        if (!isRoute[k]) delta[k] = straight ? moved[k].velocity * tuning.frameSeconds : eng::Vec2{};
      for (size_t k = 0; k < moved.size(); ++k) {
        const eng::Vec2 d = delta[k];
        if (d.x == 0 && d.y == 0) continue;
        // Come down on a piece that then rises: it passes up through his
        // feet unless the next frame's physics step takes him first (one
        // frame in six has none).
        if (world.sureLandings && riding < 0 && d.y > 0 && s.grounded && !wasGrounded && !nextHasStep &&
            std::abs(s.box.min.y - moved[k].box.max.y) < kCarryTouch && s.box.min.x < moved[k].box.max.x &&
            s.box.max.x > moved[k].box.min.x)
          return o;
        moved[k].box.min += d;
        moved[k].box.max += d;
        if (static_cast<int>(k) == riding) {
          s.box.min += d;
          s.box.max += d;
        }
      }
    }
    for (size_t k = 0; k < world.springs.size(); ++k) {
      const bool in = s.box.Overlaps(world.springs[k].box);
      if (in && !inSpring[k]) s.springPending = world.springs[k].throwSpeed;
      inSpring[k] = in;
    }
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
    if (world.target) {
      // The flag would end the level before the target is fetched.
      if (s.box.Overlaps(world.goal)) return o;
      // Touched on the way counts only if the hero also ends up safe.
      if (!o.touchesTarget && s.box.Overlaps(*world.target)) {
        o.touchesTarget = true;
        o.targetFrame = f + 1;
      }
      continue;
    }
    if (s.box.Overlaps(world.goal)) {
      o.reachesGoal = true;
      break;
    }
    if (beat) {
      const float reach = RightReach(s.velocity.x, horizon - f - 1, vcap, speedUp, tuning.frameSeconds);
      const bool goalInReach = world.goal.min.x <= s.box.max.x + reach;
      // Only foes the hero could still get to may add a stomp.
      float stomps = static_cast<float>(o.stomps);
      for (size_t k = 0; k < world.foes.size(); ++k)
        if (!gone[k] && reachable[k].min.x <= s.box.max.x + reach && reachable[k].max.x >= s.box.min.x - reach) ++stomps;
      const float bound =
          s.box.center().x + reach + jumpScore + kStompBonus * stomps + (goalInReach ? kGoalBonus : 0.f);
      if (bound <= *beat) {
        o.cutShort = true;
        return o;
      }
    }
  }
  o.endX = s.box.center().x;
  o.endY = s.box.min.y;
  o.safe = o.reachesGoal || s.grounded;
  if (world.target) o.targetGap = Gap(s.box, *world.target);
  o.end = s;
  return o;
}

}  // namespace

FrameKeys Plan::At(int frame) const {
  FrameKeys k;
  k.right = frame >= rightFrom && frame < rightUntil;
  k.left = frame >= rightUntil && frame < leftUntil;
  k.jump = jumpFrom >= 0 && frame >= jumpFrom && frame < jumpUntil;
  if (frame == tapLeftAt) {
    k.left = true;
    k.right = false;
  }
  return k;
}

Plan Plan::Shifted(int frames) const {
  Plan p = *this;
  p.rightUntil = std::max(0, rightUntil - frames);
  p.rightFrom = std::max(0, rightFrom - frames);
  p.leftUntil = std::max(0, leftUntil - frames);
  p.horizon = std::max(kHorizonFrames, horizon - frames);
  p.tapLeftAt = tapLeftAt >= frames ? tapLeftAt - frames : -1;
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
  return Play(start, plan, tuning, world, horizon > 0 ? horizon : plan.horizon, nullptr);
}

Plan ChoosePlan(const HeroState& start, const Plan* current, const HeroTuning& tuning, const WorldView& world,
                const Outcome* currentOutcome) {
  std::vector<Plan> plans = Candidates(start, world);
  if (current) plans.insert(plans.begin(), *current);
  const Plan* best = nullptr;
  float bestScore = -1e30f;
  const Plan* longest = &plans.front();
  int longestFrames = -1;
  for (const Plan& p : plans) {
    // Once a safe plan is found the rest only need to beat it; a plan cut
    // short could not have, and the longest survivor only counts without one.
    const float beat = bestScore + 1e-3f;
    const Outcome o = current && currentOutcome && &p == &plans.front()
                          ? *currentOutcome
                          : Play(start, p, tuning, world, p.horizon, best ? &beat : nullptr);
    if (o.cutShort) continue;
    if (o.safe && Score(start, p, o, world) > bestScore + 1e-3f) {
      best = &p;
      bestScore = Score(start, p, o, world);
    }
    if (o.framesSurvived > longestFrames) {
      longest = &p;
      longestFrames = o.framesSurvived;
    }
  }
  if (world.target && best && bestScore < kTargetBonus - 1000) {
    // No plan fetches the target: look one plan further from where each
    // safe one ends (onto a ledge, then up to the star), and take the first
    // step of the best pair.
    float bestPair = bestScore;
    const Plan* first = best;
    // The second plan starts where the first ends, moving pieces included.
    const WorldView later = Later(world, kHorizonFrames, tuning);
    // First plans that leave the hero in the very same state lead to the
    // very same pairs: only the first of them is looked further from.
    std::vector<HeroState> ends;
    for (const Plan& p : plans) {
      const Outcome o = Play(start, p, tuning, world, kHorizonFrames, nullptr);
      if (!o.safe || !o.end.grounded) continue;
      if (std::any_of(ends.begin(), ends.end(), [&](const HeroState& e) { return Same(e, o.end); })) continue;
      ends.push_back(o.end);
      for (const Plan& q : Candidates(o.end, later)) {
        const Outcome o2 = Play(o.end, q, tuning, later, kHorizonFrames, nullptr);
        if (!o2.safe) continue;
        // A pair is worth a little less than the same in one plan.
        const float pair = Score(o.end, q, o2, world) - kPairCost;
        if (pair > bestPair + 1e-3f) {
          bestPair = pair;
          first = &p;
        }
      }
    }
    return *first;
  }
  if (!best && world.sureLandings && !world.routes.empty()) {
    // Nothing is safe for sure: a landing on a rising piece is five times in
    // six as good as standing on it, far better than the longest fall.
    WorldView bolder = world;
    bolder.sureLandings = false;
    return ChoosePlan(start, current, tuning, bolder, currentOutcome);
  }
  return best ? *best : *longest;
}

}  // namespace autopilot
