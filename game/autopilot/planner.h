// The autopilot's look-ahead: a handful of candidate key sequences (run for a
// while then let go, jump now with a short or long hold and right held for a
// while, back off to the left) are played through the hero model against the
// level as it is now, with moving hazards carried along at their current
// speed, moving ladders along their routes (a piece carries only the hero it
// has taken, as the game does) and springs throwing the hero up. A plan is safe when the hero touches no hazard, meets enemies only
// coming down on those that may be stomped, does not fall below the level
// and stands on something at the end; among safe plans the one that ends
// furthest right wins (a stomp counts a little extra), and a plain run beats
// a jump that gets no further.
#pragma once

#include <optional>
#include <vector>

#include "game/autopilot/hero_model.h"

namespace autopilot {

/// Something that hurts: its box now and its speed (units/s).
struct Hazard {
  eng::Aabb box;
  eng::Vec2 velocity;
  /// Seconds from now during which it is there (a rock about to be thrown).
  float from = 0, until = 1e9f;
  /// Its speed grows downwards by this much (units/s^2, <= 0): a thrown piece's fall.
  float fall = 0;
};

/// An enemy: its box now, its speed, and what meeting it does.
struct Foe {
  eng::Aabb box;
  eng::Vec2 velocity;
  /// Coming down on it throws the hero off unhurt (otherwise it hurts).
  bool stompable = true;
  /// A touch from the side does not hurt.
  bool sideHarmless = false;
  /// A stomp leaves a shell where it was, which the hero then keeps clear
  /// of: a kicked shell comes back off the next wall faster than he runs.
  bool leavesShell = false;
  /// A boss: a stomp leaves it where it was, to be stomped again once the
  /// rebound has carried the hero clear.
  bool staysAfterStomp = false;
};

/// A platform that travels a known route (a moving ladder): the look-ahead
/// moves its box along the route, turns included, rather than straight on at
/// its last frame's speed.
struct Route {
  size_t solid = 0;                ///< index of its box in `WorldView::solids`
  std::vector<eng::Vec2> points;   ///< the stops of the piece's origin (world)
  eng::Vec2 at;                    ///< where the piece's origin is now
  int target = 0;                  ///< index of the stop it heads for
  int direct = 1;                  ///< +1 or -1 along the points after that stop
  enum class Kind { BackAndForth, Loop, Once } kind = Kind::BackAndForth;
  float speed = 0;                 ///< units/s
  /// The leg under way, as the ladder's movement runs it: where it began,
  /// how long it has run and how long it takes (s).
  eng::Vec2 legFrom;
  double legElapsed = 0;
  float legDuration = 0;
};

/// Where the piece of `route` is `frames` frames from now, as the game moves
/// it: each leg timed as the ladder's movement is, the next one starting the
/// frame after the piece reaches its stop.
eng::Vec2 RouteAfter(const Route& route, int frames, float frameSeconds);

/// A spring that throws the hero up when he comes into its box.
struct Spring {
  eng::Aabb box;
  float throwSpeed = 30;  ///< units/s upward
};

/// What the planner sees of the level around the hero.
struct WorldView {
  std::vector<SolidBox> solids;
  std::vector<Route> routes;
  std::vector<Spring> springs;
  std::vector<Hazard> hazards;
  std::vector<Foe> foes;
  float killY = -8;       ///< the hero is lost below this (world y)
  /// The flag's trigger; touching it ends the level.
  eng::Aabb goal{{1e9f, -1e9f}, {2e9f, 1e9f}};
  /// A boss stands in the way (boss_tactic.h): plans are scored by how close
  /// they end to `fightX` rather than how far right, and how high (a perch
  /// over a boss is out of its reach), stomps weigh more, and jumps and runs
  /// to the left are tried as well.
  bool fight = false;
  float fightX = 0;
  /// Something to fetch before the flag (a star): plans that touch it win,
  /// the others are weighed by how close they bring the hero, and the flag
  /// is kept clear of meanwhile.
  std::optional<eng::Aabb> target;
  /// A landing on a piece that rises counts only when the physics steps are
  /// sure to take the hero in time (ChoosePlan drops this when nothing else
  /// is safe).
  bool sureLandings = true;
};

/// A key sequence, frame 0 being the next frame.
struct Plan {
  int rightUntil = 0;     ///< Right held in frames [rightFrom, rightUntil)
  int leftUntil = 0;      ///< Left held in frames [0, leftUntil) when Right is not
  int jumpFrom = -1;      ///< Up held in frames [jumpFrom, jumpUntil); -1 no jump
  int jumpUntil = -1;
  int rightFrom = 0;      ///< a jump close to something rises first, then runs
  /// Frames it is looked at: longer for a wait on a lift before a jump.
  int horizon = 100;
  /// Left alone is held in this frame (-1 never): a jump taken then, with
  /// the hero barely moving, is a running jump and goes higher.
  int tapLeftAt = -1;
  FrameKeys At(int frame) const;
  bool jumps() const { return jumpFrom >= 0; }
  /// The same plan seen `frames` later.
  Plan Shifted(int frames) const;
};

struct Outcome {
  bool safe = false;
  bool reachesGoal = false;
  float endX = 0;        ///< the hero's centre x at the end
  float endY = 0;        ///< the hero's feet at the end (world y)
  int framesSurvived = 0;
  int stomps = 0;        ///< enemies stomped on the way
  bool touchesTarget = false;
  int targetFrame = 0;   ///< frames until it is touched
  float targetGap = 0;   ///< distance left to the target at the end
  HeroState end;         ///< where the plan leaves the hero
  /// Given up early: it could no longer beat the score it was asked to beat.
  bool cutShort = false;
};

/// Frames every plan is looked at (about 1.7 s, longer than the highest jump).
constexpr int kHorizonFrames = 100;

/// Plays `plan` for `horizon` frames (0: the plan's own).
Outcome Evaluate(const HeroState& start, const Plan& plan, const HeroTuning& tuning, const WorldView& world,
                 int horizon = 0);

/// The best plan from `start`; `current` (already shifted to now) is weighed
/// too, and `currentOutcome`, when given, is its Evaluate from `start`.
Plan ChoosePlan(const HeroState& start, const Plan* current, const HeroTuning& tuning, const WorldView& world,
                const Outcome* currentOutcome = nullptr);

}  // namespace autopilot
